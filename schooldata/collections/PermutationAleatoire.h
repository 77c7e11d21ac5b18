#pragma once

// Random orders of a few items: the draws of the quizzes (which questions a
// respondent gets, in which order, and the order of their answers). The draw
// is given as a function so that tests can fix it.

#include <cstdint>
#include <functional>
#include <vector>

namespace calvane {

// A whole number drawn uniformly in [0, ABorne); ABorne is at least 1.
using TTirageAleatoire = std::function<uint32_t(uint32_t ABorne)>;

// Draws from the machine's strong random source.
TTirageAleatoire TirageAleatoireSysteme();

// A random order of 0 .. ANombre - 1: the list of them is emptied by taking
// out, again and again, the item at a drawn position of what remains, the
// items taken out in draw order. Empty for ANombre below 1.
std::vector<int32_t> PermutationAleatoire(int32_t ANombre, const TTirageAleatoire& ATirage);

}  // namespace calvane
