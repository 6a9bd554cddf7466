#pragma once

#include <deque>
#include <initializer_list>
#include <string>
#include <vector>

#include "uniform_source.h"

namespace velmora::testing {

// Hands out a scripted sequence of values and writes "reseed" and "draw" into a log (by default
// its own, or a window's, to see draws and window calls in one order). Running past the script is
// a test failure.
class ScriptedRandom : public UniformSource {
 public:
  explicit ScriptedRandom(std::vector<std::string>* sharedLog = nullptr)
      : log_(sharedLog ? sharedLog : &ownLog_) {}

  void Push(std::initializer_list<double> values) { values_.insert(values_.end(), values); }
  void Push(double value) { values_.push_back(value); }
  std::size_t Left() const { return values_.size(); }
  int Reseeds() const { return reseeds_; }

  void Reseed() override;
  double Next() override;

 private:
  std::deque<double> values_;
  int reseeds_ = 0;
  std::vector<std::string> ownLog_;
  std::vector<std::string>* log_;
};

// The value whose draw gives bucket `k` of `buckets` (its middle), so tests read as the draws
// they stand for: ColourU(3) is a green colour draw, PositionU(40) the centre cell.
double BucketU(int k, double buckets);
inline double ColourU(int colour) { return BucketU(colour, 7.18); }
inline double PositionU(int cell) { return BucketU(cell, 81); }
inline double EightU(int k) { return BucketU(k, 8); }

}  // namespace velmora::testing
