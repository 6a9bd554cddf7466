#include "scripted_random.h"

#include <gtest/gtest.h>

namespace velmora::testing {

void ScriptedRandom::Reseed() {
  ++reseeds_;
  log_->push_back("reseed");
}

double ScriptedRandom::Next() {
  log_->push_back("draw");
  if (values_.empty()) {
    ADD_FAILURE() << "the engine drew more values than the test scripted";
    return 0.0;
  }
  const double u = values_.front();
  values_.pop_front();
  return u;
}

double BucketU(int k, double buckets) {
  // The joker bucket of the colour draw is narrower (0.18 wide): aim at its middle too.
  const double width = (k + 1.0 > buckets) ? buckets - k : 1.0;
  return (k + width / 2) / buckets;
}

}  // namespace velmora::testing
