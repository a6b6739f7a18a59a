#pragma once

/// An ease takes the elapsed fraction of a tween to the fraction of the way; both run from 0 to 1.
namespace platform::ease {

using Function = double (*)(double);

double linear(double t);
double quadOut(double t);
/// Draws back before it sets off.
double backIn(double t);
/// Overshoots before it settles.
double backOut(double t);
double bounceOut(double t);

}  // namespace platform::ease
