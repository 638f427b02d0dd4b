#pragma once

#include <array>
#include <span>
#include <vector>

#include "host/base/ZUVUnicodeString.h"

/// A robot position: a location and an orientation in a frame, and what tells the arm how to reach them.
struct QORBmPosition {
    /// The Cartesian origin.
    QORBmPosition() = default;
    /// A Cartesian position without auxiliary joints.
    QORBmPosition(double x, double y, double z, double w, double p, double r) : x(x), y(y), z(z), w(w), p(p), r(r) {}

    /// Replaces the auxiliary joints.
    void set_joints(std::span<const double> values) { joints.assign(values.begin(), values.end()); }

    friend bool operator==(const QORBmPosition&, const QORBmPosition&) = default;

    ZUVUnicodeString type = "Cartesian";
    double x = 0;
    double y = 0;
    double z = 0;
    double w = 0;  ///< Yaw.
    double p = 0;  ///< Pitch.
    double r = 0;  ///< Roll.
    ZUVUnicodeString referenceFrame;
    int configuration = 0;
    std::array<int, 10> turns{};
    double redundancy = 0;
    std::vector<double> joints;  ///< The auxiliary joints in use.
};
