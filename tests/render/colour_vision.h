#pragma once
// Measures of how well two colours read apart, as the accessibility
// literature defines them:
// - luminance contrast: WCAG 2.x relative luminance and contrast ratio
//   (https://www.w3.org/TR/WCAG21/#dfn-contrast-ratio), sRGB linearised;
// - colour difference: CIEDE2000 (CIE 142-2001), written after G. Sharma,
//   W. Wu and E. N. Dalal, "The CIEDE2000 color-difference formula:
//   implementation notes, supplementary test data, and mathematical
//   observations", Color Research & Application 30(1), 2005, on CIELAB from
//   sRGB with the D65 white;
// - colour-vision deficiency: G. M. Machado, M. M. Oliveira and L. A. F.
//   Fernandes, "A Physiologically-based Model for Simulation of Color Vision
//   Deficiency", IEEE TVCG 15(6), 2009: their matrices for severity 1.0
//   (full protanopia, deuteranopia, tritanopia), applied to linear RGB.
#include <algorithm>
#include <array>
#include <cmath>

#include "render/theme.h"

namespace colour_vision {

using Matrix = std::array<std::array<double, 3>, 3>;
using Linear = std::array<double, 3>;

struct Lab {
  double L, a, b;
};

enum class Vision { Normal, Protan, Deutan, Tritan };
inline constexpr std::array<Vision, 4> allVisions{Vision::Normal, Vision::Protan, Vision::Deutan, Vision::Tritan};
inline const char* nameOf(Vision v) {
  switch (v) {
    case Vision::Protan: return "protan";
    case Vision::Deutan: return "deutan";
    case Vision::Tritan: return "tritan";
    case Vision::Normal: break;
  }
  return "normal";
}

inline double linearChannel(int channel) {
  const double c = channel / 255.0;
  return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

inline Linear linear(render::Rgb c) { return {linearChannel(c.r), linearChannel(c.g), linearChannel(c.b)}; }

inline double luminance(render::Rgb c) {
  const Linear l = linear(c);
  return 0.2126 * l[0] + 0.7152 * l[1] + 0.0722 * l[2];
}

inline double contrastRatio(render::Rgb a, render::Rgb b) {
  const double la = luminance(a), lb = luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

inline const Matrix& machado(Vision v) {
  static const Matrix protan{{{0.152286, 1.052583, -0.204868},
                              {0.114503, 0.786281, 0.099216},
                              {-0.003882, -0.048116, 1.051998}}};
  static const Matrix deutan{{{0.367322, 0.860646, -0.227968},
                              {0.280085, 0.672501, 0.047413},
                              {-0.011820, 0.042940, 0.968881}}};
  static const Matrix tritan{{{1.255528, -0.076749, -0.178779},
                              {-0.078411, 0.930809, 0.147602},
                              {0.004733, 0.691367, 0.303900}}};
  static const Matrix identity{{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};
  switch (v) {
    case Vision::Protan: return protan;
    case Vision::Deutan: return deutan;
    case Vision::Tritan: return tritan;
    case Vision::Normal: break;
  }
  return identity;
}

// The colour as a viewer with that vision sees it, in linear RGB.
inline Linear seenAs(render::Rgb c, Vision v) {
  const Linear l = linear(c);
  const Matrix& m = machado(v);
  Linear out{};
  for (std::size_t i = 0; i < 3; ++i)
    out[i] = std::clamp(m[i][0] * l[0] + m[i][1] * l[1] + m[i][2] * l[2], 0.0, 1.0);
  return out;
}

inline Lab labOf(const Linear& l) {
  const double X = (0.4124564 * l[0] + 0.3575761 * l[1] + 0.1804375 * l[2]) / 0.95047;
  const double Y = 0.2126729 * l[0] + 0.7151522 * l[1] + 0.0721750 * l[2];
  const double Z = (0.0193339 * l[0] + 0.1191920 * l[1] + 0.9503041 * l[2]) / 1.08883;
  auto f = [](double t) { return t > 216.0 / 24389.0 ? std::cbrt(t) : (24389.0 / 27.0 * t + 16.0) / 116.0; };
  return {116.0 * f(Y) - 16.0, 500.0 * (f(X) - f(Y)), 200.0 * (f(Y) - f(Z))};
}

inline double ciede2000(const Lab& p, const Lab& q) {
  constexpr double pi = 3.14159265358979323846;
  auto rad = [](double deg) { return deg * pi / 180.0; };
  auto hue = [](double b, double a) {
    if (a == 0 && b == 0) return 0.0;
    const double h = std::atan2(b, a) * 180.0 / pi;
    return h < 0 ? h + 360.0 : h;
  };
  const double c7 = std::pow((std::hypot(p.a, p.b) + std::hypot(q.a, q.b)) / 2.0, 7.0);
  const double G = 0.5 * (1.0 - std::sqrt(c7 / (c7 + std::pow(25.0, 7.0))));
  const double a1 = (1 + G) * p.a, a2 = (1 + G) * q.a;
  const double C1 = std::hypot(a1, p.b), C2 = std::hypot(a2, q.b);
  const double h1 = hue(p.b, a1), h2 = hue(q.b, a2);
  const double dL = q.L - p.L, dC = C2 - C1;
  double dh = 0;
  if (C1 * C2 != 0) {
    dh = h2 - h1;
    if (dh > 180) dh -= 360;
    if (dh < -180) dh += 360;
  }
  const double dH = 2.0 * std::sqrt(C1 * C2) * std::sin(rad(dh / 2.0));
  const double Lm = (p.L + q.L) / 2.0, Cm = (C1 + C2) / 2.0;
  double hm = h1 + h2;
  if (C1 * C2 != 0) {
    if (std::abs(h1 - h2) <= 180) hm = (h1 + h2) / 2.0;
    else if (h1 + h2 < 360) hm = (h1 + h2 + 360) / 2.0;
    else hm = (h1 + h2 - 360) / 2.0;
  }
  const double T = 1 - 0.17 * std::cos(rad(hm - 30)) + 0.24 * std::cos(rad(2 * hm)) +
                   0.32 * std::cos(rad(3 * hm + 6)) - 0.20 * std::cos(rad(4 * hm - 63));
  const double dTheta = 30 * std::exp(-std::pow((hm - 275) / 25, 2));
  const double Cm7 = std::pow(Cm, 7.0);
  const double Rc = 2 * std::sqrt(Cm7 / (Cm7 + std::pow(25.0, 7.0)));
  const double Sl = 1 + 0.015 * (Lm - 50) * (Lm - 50) / std::sqrt(20 + (Lm - 50) * (Lm - 50));
  const double Sc = 1 + 0.045 * Cm, Sh = 1 + 0.015 * Cm * T;
  const double Rt = -std::sin(rad(2 * dTheta)) * Rc;
  const double l = dL / Sl, c = dC / Sc, h = dH / Sh;
  return std::sqrt(l * l + c * c + h * h + Rt * c * h);
}

// How far apart two colours look to a viewer with that vision.
inline double difference(render::Rgb a, render::Rgb b, Vision v) {
  return ciede2000(labOf(seenAs(a, v)), labOf(seenAs(b, v)));
}

}  // namespace colour_vision
