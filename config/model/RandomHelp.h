#pragma once
// The random pickers every table query uses: the weighted pick over a list of weights, the uniform
// pick, distinct draws, and the integer and float rolls, all on the engine's random generator. The
// game manager forwards its RandValueBaseWeightHelp, GetRandData and GetRandDatasList here.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace Halvoran::Config {

class RandomHelp {
public:
    // Index of the weighted pick: a float roll r in [0, S] (S the sum, both ends included); walking the
    // weights and skipping those equal to 0, the first index whose running sum exceeds r. 0 when none
    // does (r equal to S, every weight 0) and for a missing or empty list. Negative weights count.
    static int RandValueBaseWeightHelp(const std::vector<float>* weights);
    static int RandValueBaseWeightHelp(const std::vector<int32_t>* weights);
    static int RandValueBaseWeightHelp(const std::vector<float>& weights) {
        return RandValueBaseWeightHelp(&weights);
    }
    static int RandValueBaseWeightHelp(const std::vector<int32_t>& weights) {
        return RandValueBaseWeightHelp(&weights);
    }
    // The walk of the weighted pick for a given roll, so that a roll can be placed exactly.
    static int WeightIndexForRoll(const std::vector<float>& weights, float roll);
    static int WeightIndexForRoll(const std::vector<int32_t>& weights, float roll);

    // One element with equal chance (an integer roll in [0, count)); the type's default for a missing or
    // empty list.
    template <typename T>
    static T GetRandData(const std::vector<T>* list) {
        if (!list || list->empty()) return T{};
        return (*list)[static_cast<std::size_t>(UniformIndex(list->size()))];
    }
    template <typename T>
    static T GetRandData(const std::vector<T>& list) {
        return GetRandData(&list);
    }

    // A new list of min(count, n) different elements in the order drawn; empty for a missing or empty
    // list or a count of 0 or less.
    template <typename T>
    static std::vector<T> GetRandDatasList(int count, const std::vector<T>* list) {
        std::vector<T> drawn;
        if (!list) return drawn;
        for (std::size_t at : DrawPositions(count, list->size())) drawn.push_back((*list)[at]);
        return drawn;
    }
    template <typename T>
    static std::vector<T> GetRandDatasList(int count, const std::vector<T>& list) {
        return GetRandDatasList(count, &list);
    }
    // The positions that GetRandDatasList takes: a pool of 0..n-1, each draw a uniform entry of what
    // remains, removed once drawn.
    static std::vector<std::size_t> DrawPositions(int count, std::size_t n);

    // Uniform in [0, n); 0 for n 0.
    static int UniformIndex(std::size_t n);
    // A whole number from a to b, both included (a when b < a).
    static int RollInt(int a, int b);
    // A float from a to b, both included.
    static float RollFloat(float a, float b);
};

}  // namespace Halvoran::Config
