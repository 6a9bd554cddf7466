/*
 * Holds the help texts of the builder's commands as constant English strings: one for the program
 * as a whole, and one each for create, list, test and extract. They carry no logic. What they
 * promise (option names, limits, exit statuses, JSON keys, file layout) must match the code that
 * parses and acts on those options, so changing an option or a limit means changing its text here
 * as well.
 */
#include "help_texts.h"

namespace zendrix::pack {

// States the conventions every command shares: --opt VALUE or --opt=VALUE, '--' ending the
// options, @FILE expanding to one argument per line, and exit statuses 0 for success, 1 for a
// failed command and 2 for a wrong command line. Status 2 is the value the extract command's usage
// error returns.
const char kProgramHelp[] =
    "Usage: zendrix-pack COMMAND [OPTIONS] ...\n"
    "Builds and checks packages of the zendrix installer stub.\n"
    "\n"
    "Commands:\n"
    "  create   make a package (SETUP.EXE) from a stub, files, folders and texts\n"
    "  list     show a package's header, texts and entries\n"
    "  test     decode every entry of a package and check its CRC\n"
    "  extract  run the installer's own start-up and extraction into a folder\n"
    "\n"
    "'zendrix-pack COMMAND --help' describes a command; 'zendrix-pack --version' names this\n"
    "version. Options take their value as --opt VALUE or --opt=VALUE; '--' ends the options; an\n"
    "argument @FILE stands for the lines of FILE, one argument a line. Exit status: 0 on\n"
    "success, 1 when the command failed, 2 when the command line was wrong.\n";

// The limits given here are counted in Windows-1252 bytes, as the text itself says: 255 bytes for
// the title and the note, 79 for the password, and levels 0 to 9. The warnings paragraph names the
// same install sections SectionsTheInstallerRuns answers: [DefaultInstall] for the classic entry
// point, and the two DefaultInstall2 forms plus [DefaultInstallX] for advpack. If either list
// changes, the other must follow. The reproducibility paragraph exempts only --password, whose
// encryption headers are random.
const char kCreateHelp[] =
    "Usage: zendrix-pack create [OPTIONS] --inf NAME OUTPUT INPUT...\n"
    "Writes OUTPUT (for example SETUP.EXE): the stub, the package header, its texts and a ZIP\n"
    "stream of the INPUTs. A folder adds every file below it, named relative to the folder; a\n"
    "file adds itself under its own name. Each file is deflated or stored, whichever is smaller.\n"
    "Text files are UTF-8; the package holds them in Windows-1252 with CR LF line ends.\n"
    "\n"
    "Options:\n"
    "  --inf NAME           the INF file the installer runs: a file at the package's top level,\n"
    "                       named relative to its input folder ('zendrix-pack inf' writes one)\n"
    "  --stub FILE          the installer stub (default: zendrix.exe beside this program,\n"
    "                       else the build's zendrix.exe)\n"
    "  --title TEXT         window title, at most 255 bytes in Windows-1252\n"
    "  --note FILE          licence note shown in the information box, at most 255 bytes\n"
    "  --message FILE       message of the main dialog (default: the stub's own)\n"
    "  --licence FILE       licence text the user must accept before installing\n"
    "  --unattended         install at once, without waiting for the user\n"
    "  --admin-only         only an administrator may install\n"
    "  --hide-info          no Info button once the installation has started\n"
    "  --advpack            install through the advanced INF entry point (advpack)\n"
    "  --level N            compression level 0 (store everything) to 9 (default)\n"
    "  -p, --password TEXT  encrypt every entry (traditional ZIP encryption), at most 79 bytes\n"
    "  --volume-size SIZE   split into volumes of SIZE bytes (suffix k or M): OUTPUT, then\n"
    "                       OUTPUT with the extension .001, .002, ...; the first volume must\n"
    "                       hold the stub, the header and the texts\n"
    "  --short-trailer      end with the four bytes RSFX instead of a central directory\n"
    "                       (smaller, but ZIP tools no longer read the package)\n"
    "  --mtime TIME         no entry is dated after TIME: seconds since 1970 or a local\n"
    "                       date and time such as 2026-01-31T12:00:00 (Z at the end: UTC);\n"
    "                       default: the environment's SOURCE_DATE_EPOCH, if set\n"
    "  --files-from FILE    add the paths FILE lists, one a line, after the INPUTs; '-' reads\n"
    "                       the standard input\n"
    "  --exclude GLOB       leave out the files whose name relative to their input folder\n"
    "                       (their own name, for a file given itself) matches GLOB: * (also\n"
    "                       across /), ?, [a-z], [!a]; may be repeated\n"
    "  --strict             refuse the package, writing nothing, where a warning is given\n"
    "  --quiet              no progress lines and no digests, only errors and the summary\n"
    "\n"
    "The same inputs, the same --mtime (or SOURCE_DATE_EPOCH) and the same time zone give the\n"
    "same bytes, except with --password: its encryption headers are random by design.\n"
    "\n"
    "Warnings (errors with --strict): --unattended with --message, --licence or --password (the\n"
    "run stops for the user); files in sub-folders (the installer leaves its work folder\n"
    "behind); a password longer than the installer's field shows; a stub whose size is not\n"
    "where its program ends, the place it reads its package at; an INF without the sections\n"
    "the entry point runs: [DefaultInstall] (classic), or with --advpack [DefaultInstall2.ntx86]\n"
    "(NT-family systems), [DefaultInstall2] (Windows 95, 98, Me) and [DefaultInstallX].\n"
    "\n"
    "The last lines give the SHA-256 of each file written (the package, then each volume) as\n"
    "'sha256 HEX  FILE'; 'HEX  FILE' is what sha256sum prints.\n"
    "\n"
    "Example:\n"
    "  zendrix-pack create --title \"Velmora 1.0\" --inf velmora.inf --licence licence.txt \\\n"
    "      SETUP.EXE release/\n";

// Lists every key of the --json object and of each entry; a key that is added to or renamed in the
// JSON output belongs in this list too. A split package is read from its first volume, with the
// following volumes expected beside it.
const char kListHelp[] =
    "Usage: zendrix-pack list [--json] PACKAGE\n"
    "Shows the header fields, the texts (unscrambled) and the entries of PACKAGE: name, method,\n"
    "sizes, CRC, date and whether the entry is encrypted. A split package is listed from its\n"
    "first volume; the following volumes must stand beside it.\n"
    "  --json   one JSON object instead: package, offset, title, inf, flags (wait_for_user,\n"
    "           admin_only, hide_info, advpack, split), volumes, total_size, zip_start, note,\n"
    "           message, licence, entries (name, size, packed, method, crc32, time, encrypted)\n";

// Promises exit status 1 on any fault, with each fault naming its entry. With --json, faults of
// the package as a whole appear only in the faults array, beside the per-entry ones.
const char kTestHelp[] =
    "Usage: zendrix-pack test [-p PASSWORD] [--json] PACKAGE\n"
    "Decodes every entry with the installer's own decoder and checks its size and CRC, joining\n"
    "the volumes of a split package. Exit status 1 on any fault, each fault naming its entry.\n"
    "  -p, --password TEXT  the password of an encrypted package\n"
    "  --json               one JSON object instead: package, ok, entries (name, ok, fault)\n"
    "                       and faults (every fault, those of the whole package included)\n";

// Promises that the installer's messages go to the error output, which is what ConsoleUi in
// extract_command.cpp does with every dialog.
const char kExtractHelp[] =
    "Usage: zendrix-pack extract [-p|--password PASSWORD] PACKAGE FOLDER\n"
    "Runs the installer's own start-up and extraction walk on this machine, writing the entries\n"
    "of PACKAGE into FOLDER; the messages the installer would show go to the error output.\n";

}  // namespace zendrix::pack
