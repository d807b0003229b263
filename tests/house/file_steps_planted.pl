#!/usr/bin/perl
# file_steps_planted.pl <check_file_steps.pl> <scratch folder>
# Plants one file-changing call at a time in a small tree and sees the check fail and
# name its file, line and kind; sees it pass on calls that change no file, on the seam's
# own folder, tests and build folders, and on an allowed place; and fail on an allowed
# place that is gone.
use strict;
use warnings;
use File::Path qw(make_path remove_tree);

my ($check, $work) = @ARGV;
die "usage: file_steps_planted.pl <check> <scratch folder>\n" unless defined $check && defined $work;
my @failures;

sub write_file {
    my ($path, $text) = @_;
    (my $dir = $path) =~ s{/[^/]*$}{};
    make_path($dir);
    open(my $fh, '>', $path) or die "cannot write $path: $!\n";
    print $fh $text;
    close($fh);
}

sub fresh_tree {
    remove_tree("$work/tree");
    write_file("$work/tree/launcher/clean.cpp", <<'CPP');
#include <QSaveFile>
// QFile::remove(datei) in a comment changes nothing.
void sauber(QString& text, QHash<QString, int>& h, std::vector<int>& v, QBuffer& unbenutzt) {
    text.remove(0, 1);
    h.remove(text);
    v.erase(std::remove(v.begin(), v.end(), 3), v.end());
    const char* s = "QFile::remove(x) ::unlink(y)";
    QBuffer puffer;
    puffer.open(QIODevice::WriteOnly);
    QFile lesen(text);
    lesen.open(QIODevice::ReadOnly);
    const int fd = ::open(name, O_RDONLY | O_CLOEXEC);
    ::fchmod(fd, 0600);
    ::readlink(name, ziel, 10);
    FILE* f = fopen(name, "rb");
}
bool TListe::remove(int i) { return i > 0; }
CPP
    write_file("$work/tree/foundation/files/seam.cpp", "int a() { return ::unlink(\"x\") + ::rename(\"a\", \"b\"); }\n");
    write_file("$work/tree/tests/foundation/fixture.cpp", "void f() { QFile::remove(x); QDir().mkpath(y); }\n");
    write_file("$work/tree/build/gen/moc.cpp", "void f() { QFile::remove(x); }\n");
    write_file("$work/tree/bench/b.cpp", "void f() { ::unlink(x); }\n");
}

sub run_check {
    my ($allowed) = @_;
    write_file("$work/allowed.txt", $allowed // "# nothing\n");
    my $out = `perl "$check" "$work/tree" "$work/allowed.txt" 2>&1`;
    return ($? == 0, $out);
}

fresh_tree();
my ($ok, $out) = run_check();
push @failures, "the clean tree fails:\n$out" unless $ok;

# Each spelling, planted from the fifth line of a file on.
my @planted = (
    ['QFile::remove', 'QFile::remove(datei);'],
    ['QFile::rename', 'QFile::rename(a, b);'],
    ['QFile::copy', 'QFile::copy(a, b);'],
    ['QFile::link', 'QFile::link(a, b);'],
    ['QFile::moveToTrash', 'QFile::moveToTrash(a);'],
    ['QFile::setPermissions', 'QFile::setPermissions(a, QFile::ReadOwner);'],
    ['QFile::remove', 'QFile datei(a); datei.remove();'],
    ['QFile::rename', 'QFile datei(a);' . "\n" . '    datei.rename(b);'],
    ['QFile::remove', 'lauf->teil.remove();'],
    ['QDir::mkpath', 'QDir().mkpath(a);'],
    ['QDir::mkdir', 'QDir(QFileInfo(a).path()).mkdir(b);'],
    ['QDir::remove', 'QDir(a).remove(b);'],
    ['QDir::rename', 'QDir ordner(a); ordner.rename(b, c);'],
    ['QDir::removeRecursively', 'QDir(a).removeRecursively();'],
    ['QDir::rmdir', 'ordner.rmdir(b);'],
    ['::unlink', '::unlink(name);'],
    ['::unlink', 'unlink(name);'],
    ['::rename', '::rename(a, b);'],
    ['::rename', 'std::rename(a, b);'],
    ['::renameat2', '::renameat2(AT_FDCWD, a, AT_FDCWD, b, 0);'],
    ['::mkdir', '::mkdir(name, 0700);'],
    ['::rmdir', '::rmdir(name);'],
    ['::symlink', '::symlink(ziel, name);'],
    ['::link', '::link(a, b);'],
    ['::chmod', '::chmod(name, 0666);'],
    ['::remove', '::remove(name);'],
    ['open-write', 'const int fd = ::open(name, O_WRONLY | O_NONBLOCK);'],
    ['open-write', 'const int fd = open(name,' . "\n" . '        O_RDWR | O_CLOEXEC);'],
    ['open-write', 'const int fd = ::openat(dir, name, O_CREAT | O_EXCL, 0600);'],
    ['open-write', 'FILE* f = fopen(name, "w");'],
    ['open-write', 'FILE* f = fopen(name, "ab");'],
    ['open-write', 'QFile datei(a); datei.open(QIODevice::WriteOnly | QIODevice::Truncate);'],
    ['open-write', 'if (!teil->open(QFile::Append)) return;'],
    ['open-write', 'datei.open(QIODevice::ReadWrite);'],
    ['QSaveFile', 'QSaveFile datei(a);'],
    ['std::ofstream', 'std::ofstream aus(name);'],
    ['std::filesystem::remove', 'std::filesystem::remove(p);'],
    ['QLockFile', 'QLockFile sperre(a);'],
    ['QTemporaryDir', 'QTemporaryDir ordner;'],
    ['moveToTrash', 'Shell::instance().moveToTrash(a);'],
);
for my $case (@planted) {
    my ($kind, $line) = @$case;
    fresh_tree();
    write_file("$work/tree/courseapp/core/planted.cpp", "#include <QFile>\n\nnamespace {\nvoid f() {\n    $line\n}\n}\n");
    my ($passed, $output) = run_check();
    if ($passed) {
        push @failures, "not caught: $line";
    } elsif ($output !~ /courseapp\/core\/planted\.cpp:[56]: \Q$kind\E outside the folder seam/) {
        push @failures, "caught without naming the line of courseapp/core/planted.cpp and $kind: $line\n$output";
    }
}

# An allowed place passes; an allowed place that is gone fails, naming the entry.
fresh_tree();
write_file("$work/tree/launcher/lock.cpp", "void f() { QLockFile sperre(a); }\n");
($ok, $out) = run_check("launcher/lock.cpp QLockFile the user's own runtime folder\n");
push @failures, "an allowed place fails:\n$out" unless $ok;
($ok, $out) = run_check("launcher/lock.cpp QLockFile the user's own runtime folder\nlauncher/gone.cpp ::unlink why\n");
push @failures, "an allowed place that is gone passes" if $ok;
push @failures, "an allowed place that is gone is not named:\n$out" if !$ok && $out !~ /launcher\/gone\.cpp ::unlink/;
($ok, $out) = run_check("launcher/lock.cpp QLockFile\n");
push @failures, "an allowed place without a reason passes" if $ok;

if (@failures) {
    print STDERR "$_\n" for @failures;
    exit 1;
}
print scalar(@planted) . " planted file steps caught\n";
exit 0;
