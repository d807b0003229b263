#pragma once

// The write test of the shared "Netz.ini" (DateiNetzIni): sets NetzSchreibbar and
// shows the error box of a read-only or unwritable file. The file is opened for
// writing without truncating and closed unchanged, so the test can never damage
// it. A missing file passes (the settings window writes it later).
void NetzdateiSchreibrechtePruefen();
