// A refusal or a failure of the builder: the message is shown as it is and the command fails.
#pragma once

#include <stdexcept>

namespace zendrix::pack {

class PackError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace zendrix::pack

namespace zendrix::pack {

// A command line the builder cannot understand: the command's help follows the message.
class UsageError : public PackError {
 public:
  using PackError::PackError;
};

}  // namespace zendrix::pack
