#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <span>

/// An affine transformation of space; by default the identity.
class ZUVMathTransformation {
public:
    static constexpr std::size_t kCoefCount = 12;
    /// The three columns of the matrix, then the translation.
    using Coefficients = std::span<const double, kCoefCount>;

    /// Valid as long as the transformation.
    Coefficients GetCoef() const { return _coefficients; }
    void SetCoef(Coefficients coefficients) {
        std::copy(coefficients.begin(), coefficients.end(), _coefficients.begin());
    }

    friend bool operator==(const ZUVMathTransformation&, const ZUVMathTransformation&) = default;

private:
    std::array<double, kCoefCount> _coefficients{1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0};
};
