// The mouse pointer of the whole program (the hourglass while the server works). The pointer
// in force is remembered here so a routine can restore exactly what its caller had set.
#pragma once

namespace plataforma {

constexpr int vbDefault = 0, vbArrow = 1, vbHourglass = 11;

int PunteroActual();
void FijePuntero(int puntero);

}  // namespace plataforma
