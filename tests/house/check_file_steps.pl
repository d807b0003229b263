#!/usr/bin/perl
# check_file_steps.pl <source tree> <allow-list>
# Every step that changes a file (removal, rename, copy, folder, link, mode, an open
# that creates or writes) goes through the folder seam in foundation/files. Fails
# naming each such call found elsewhere, unless the allow-list names its file and kind
# (places that work only in the user's own local folders), and for each entry of the
# allow-list that no longer matches anything.
use strict;
use warnings;
use File::Find;

my ($root, $allowed_file) = @ARGV;
die "usage: check_file_steps.pl <source tree> <allow-list>\n" unless defined $root && defined $allowed_file;

my %allowed;
open(my $al, '<', $allowed_file) or die "cannot read $allowed_file: $!\n";
while (my $line = <$al>) {
    next if $line =~ /^\s*(#|$)/;
    my ($file, $kind, $reason) = $line =~ /^\s*(\S+)\s+(\S+)\s+(.*\S)\s*$/
        or die "$allowed_file: an entry needs a file, a kind and a reason: $line";
    $allowed{"$file $kind"} = 0;
}
close($al);

# The seam itself, tests, benchmarks and build folders are not the programs' steps.
sub skipped {
    my ($rel) = @_;
    return $rel =~ m{^(\.git|build[^/]*|tests|bench|foundation/files)(/|$)};
}

# Comments, string contents and preprocessor lines blanked, every other character in
# its place, so that positions give the lines of the file.
sub blank { my ($t) = @_; $t =~ s/[^\n]/ /g; return $t; }
sub code_of {
    my ($text) = @_;
    $text =~ s{(/\*.*?\*/|//[^\n]*|"(?:[^"\\\n]|\\.)*"|'(?:[^'\\\n]|\\.)*'|^[ \t]*\#[^\n]*)}{
        my $m = $1;
        $m =~ /^"/ ? '"' . blank(substr($m, 1, -1)) . '"' : blank($m) }gsme;
    return $text;
}

my @found;

sub check_file {
    my ($rel, $text) = @_;
    my $code = code_of($text);
    die "blanking changed the length of $rel\n" unless length($code) == length($text);
    my %vars;   # names declared as files or folders
    my %buffers;
    my %seen;
    while ($code =~ /\b(QFile|QDir|QSaveFile|QTemporaryFile|QFileDevice)\s*[*&]?\s+(\w+)\s*[({=;,)]/g) {
        $vars{$2} = $1 eq 'QDir' ? 'QDir' : 'QFile';
    }
    while ($code =~ /\b(QBuffer)\s*[*&]?\s+(\w+)\s*[({=;,)]/g) {
        $buffers{$1 eq 'QBuffer' ? $2 : ''} = 1;
    }
    my @rules = (
        [qr/\bQ(?:File|SaveFile|TemporaryFile|FileDevice)\s*::\s*(remove|rename|copy|link|moveToTrash|setPermissions|resize)\s*\(/,
         sub { "QFile::$_[0]" }],
        [qr/\bQDir\s*\([^()]*(?:\([^()]*\)[^()]*)*\)\s*\.\s*(mkpath|mkdir|remove|rename|rmdir|rmpath|removeRecursively)\s*\(/,
         sub { "QDir::$_[0]" }],
        [qr/(?:\.|->)\s*(mkpath|mkdir|rmdir|rmpath|removeRecursively)\s*\(/, sub { "QDir::$_[0]" }],
        [qr/(?:\.|->)\s*(moveToTrash)\s*\(/, sub { "moveToTrash" }],
        [qr/(?:\.|->)\s*remove\s*\(\s*\)/, sub { "QFile::remove" }],
        # The system's calls, bare or as ::name (a class's own member of that name, as
        # Foo::remove, and std::remove, the algorithm, are not).
        [qr/(?<![\w.>:])(?:::\s*)?(unlink|unlinkat|rename|renameat|renameat2|mkdir|mkdirat|rmdir|symlink|symlinkat|link|linkat|chmod|fchmodat|chown|lchown|fchownat|truncate|creat|mkfifo|mknod)\s*\(/,
         sub { "::$_[0]" }],
        [qr/(?<![\w.>:])::\s*(remove)\s*\(/, sub { "::$_[0]" }],
        [qr/(?<![\w.>:])std\s*::\s*(rename)\s*\(/, sub { "::$_[0]" }],
        [qr/\bstd\s*::\s*(?:ofstream|fstream)\b/, sub { "std::ofstream" }],
        [qr/\bstd\s*::\s*filesystem\s*::\s*(remove|remove_all|rename|copy|copy_file|create_directory|create_directories|create_symlink|create_hard_link|permissions|resize_file)\b/,
         sub { "std::filesystem::$_[0]" }],
        [qr/\bQSaveFile\b/, sub { "QSaveFile" }],
        [qr/\bQLockFile\b/, sub { "QLockFile" }],
        [qr/\bQTemporary(?:File|Dir)\b/, sub { "QTemporaryDir" }],
    );
    my @lines = split /\n/, $code, -1;
    my $offset = 0;
    my @starts;
    for my $l (@lines) { push @starts, $offset; $offset += length($l) + 1; }
    my $line_of = sub {
        my ($pos) = @_;
        my ($lo, $hi) = (0, $#starts);
        while ($lo < $hi) { my $mid = int(($lo + $hi + 1) / 2); if ($starts[$mid] <= $pos) { $lo = $mid } else { $hi = $mid - 1 } }
        return $lo + 1;
    };
    my $report = sub {
        my ($pos, $kind) = @_;
        my $key = "$rel $kind";
        my $line = $line_of->($pos);
        return if $seen{"$line $kind"}++;
        if (exists $allowed{$key}) { $allowed{$key}++; return; }
        push @found, sprintf("%s:%d: %s outside the folder seam", $rel, $line, $kind);
    };
    for my $rule (@rules) {
        my ($re, $name) = @$rule;
        while ($code =~ /$re/g) {
            my $pos = $-[0];
            $report->($pos, $name->(defined $1 ? $1 : ''));
        }
    }
    # Calls on names declared as files or folders.
    for my $v (keys %vars) {
        while ($code =~ /\b\Q$v\E\s*(?:\.|->)\s*(remove|rename|copy|link|setPermissions|resize|mkpath|mkdir|rmdir|rmpath|removeRecursively|moveToTrash)\s*\(/g) {
            my ($call, $pos) = ($1, $-[0]);
            my $kind = "$vars{$v}::$call";
            $report->($pos, $kind);
        }
    }
    # Opens that create or write, by the device's flags or the system's.
    while ($code =~ /(\w+)?\s*(?:\.|->)\s*open\s*\(([^;]*?)\)\s*[;)|&{]/g) {
        my ($receiver, $args, $pos) = ($1 // '', $2, $-[0]);
        next if $buffers{$receiver};
        next unless $args =~ /^\s*(?:QIODevice|QIODeviceBase|QFile|QFileDevice|QSaveFile)\s*::/;
        $report->($pos, 'open-write') if $args =~ /\b(WriteOnly|ReadWrite|Append|Truncate|NewOnly)\b/;
    }
    while ($code =~ /(?<![\w.>])(?:::\s*)?(open|open64|openat|openat2|fopen|freopen)\s*\(([^;]*)/g) {
        my ($call, $args) = ($1, $2);
        my $pos = $-[0];
        if ($call =~ /^f/) {
            my ($original) = substr($text, $pos) =~ /^[^;]*/g;
            $report->($pos, 'open-write') if $original =~ /"[^"]*[wa+][^"]*"/;
        } elsif ($args =~ /\bO_(WRONLY|RDWR|CREAT|TRUNC|APPEND|TMPFILE)\b/) {
            $report->($pos, 'open-write');
        }
    }
}

find({ no_chdir => 1, wanted => sub {
    my $rel = $File::Find::name;
    $rel =~ s{^\Q$root\E/?}{};
    if (-d $_) {
        $File::Find::prune = 1 if $rel ne '' && skipped($rel);
        return;
    }
    return unless $rel =~ /\.(cpp|h|hpp|cc|cxx)$/;
    open(my $fh, '<', $_) or die "cannot read $_: $!\n";
    local $/;
    my $text = <$fh>;
    close($fh);
    check_file($rel, $text);
}}, $root);

for my $key (sort keys %allowed) {
    push @found, "$allowed_file: \"$key\" is allowed but no longer found: remove it from the list" unless $allowed{$key};
}
if (@found) {
    print STDERR "$_\n" for sort @found;
    exit 1;
}
print "every file step goes through the folder seam\n";
exit 0;
