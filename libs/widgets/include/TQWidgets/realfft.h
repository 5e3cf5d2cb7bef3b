#pragma once

#include <TQWidgets/tqwidgets_global.h>

// The forward transform of a block of real samples, as the spectrum view
// draws it.
//
// X_k = sum over j of x_j * e^(+2*pi*i*j*k/n), unnormalised, packed in place
// into the n floats: element 0 = X_0, element 1 = X_(n/2) (both real), and
// elements 2k and 2k + 1 = real and imaginary part of X_k for 0 < k < n/2.
namespace RealFft {

constexpr int minimumLength = 4;
constexpr int maximumLength = 4096;

// True for a power of two from minimumLength to maximumLength.
TQWIDGETS_EXPORT bool isTransformableLength(int n);

// Transforms data[0 .. n-1] in place; returns false, leaving the data
// alone, when n is not a transformable length.
TQWIDGETS_EXPORT bool forward(float *data, int n);

} // namespace RealFft
