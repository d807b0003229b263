#pragma once

// Acts in this process as another account (its user and group, no other groups)
// until it goes out of scope; root stays the saved user, so the test goes on as root.

#include <gtest/gtest.h>

#include <grp.h>
#include <sys/types.h>
#include <unistd.h>

#include <algorithm>
#include <vector>

class WirksamesKonto {
public:
    WirksamesKonto(uid_t aKonto, gid_t aGruppe) : m_konto(aKonto) {
        if (m_konto == 0)
            return;
        m_gruppen.resize(size_t(std::max(::getgroups(0, nullptr), 0)));
        m_gruppen.resize(size_t(std::max(::getgroups(int(m_gruppen.size()), m_gruppen.data()), 0)));
        EXPECT_EQ(::setgroups(0, nullptr), 0);
        EXPECT_EQ(::setegid(aGruppe), 0);
        EXPECT_EQ(::seteuid(aKonto), 0);
    }
    ~WirksamesKonto() {
        if (m_konto == 0)
            return;
        EXPECT_EQ(::seteuid(0), 0);
        EXPECT_EQ(::setegid(0), 0);
        EXPECT_EQ(::setgroups(m_gruppen.size(), m_gruppen.data()), 0);
    }
    WirksamesKonto(const WirksamesKonto&) = delete;
    WirksamesKonto& operator=(const WirksamesKonto&) = delete;

private:
    uid_t m_konto;
    std::vector<gid_t> m_gruppen;
};
