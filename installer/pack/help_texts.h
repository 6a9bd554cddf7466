// The builder's --help texts, in English: it is a developer's tool.
#pragma once

namespace zendrix::pack {

extern const char kProgramHelp[];
extern const char kCreateHelp[];
extern const char kListHelp[];
extern const char kTestHelp[];
extern const char kExtractHelp[];
extern const char kInfHelp[];

}  // namespace zendrix::pack
