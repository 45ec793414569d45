#pragma once

// The password of the tutor's encrypted card database. The program opens the
// database with it and kestrune-tutordb writes and checks the file with it, so
// both read this one definition.

namespace kestrune::tutor {

inline constexpr char kTutorDatabasePassword[] = "Xq7Lm2Rt9Vb4Kd8Wp3";

} // namespace kestrune::tutor
