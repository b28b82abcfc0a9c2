#include "server/demo/FechasDemo.h"

namespace servidor {

namespace fechas_demo_cpp {

bool Digitos(std::string_view s, std::size_t desde, std::size_t n) {
  if (desde + n > s.size()) return false;
  for (std::size_t i = desde; i < desde + n; ++i)
    if (s[i] < '0' || s[i] > '9') return false;
  return true;
}

int Numero(std::string_view s, std::size_t desde, std::size_t n) {
  int v = 0;
  for (std::size_t i = desde; i < desde + n; ++i) v = v * 10 + (s[i] - '0');
  return v;
}

}  // namespace fechas_demo_cpp

long DiasDesdeHoyDemo(const FechaHora& hoy) {
  return DiasDesde1900(hoy.anio, hoy.mes, hoy.dia) - DiasDesde1900(kHoyDemo.anio, kHoyDemo.mes, kHoyDemo.dia);
}

std::string DesplaceFechas(std::string_view guion, long dias) {
  std::string r(guion);
  if (dias == 0) return r;
  for (std::size_t i = 0; i + 9 < r.size(); ++i) {
    // an opening quote, eight digits, then the closing quote or the time
    if (r[i] != '\'' || !fechas_demo_cpp::Digitos(r, i + 1, 8) || (r[i + 9] != '\'' && r[i + 9] != ' ')) continue;
    FechaHora f;
    f.anio = fechas_demo_cpp::Numero(r, i + 1, 4);
    f.mes = fechas_demo_cpp::Numero(r, i + 5, 2);
    f.dia = fechas_demo_cpp::Numero(r, i + 7, 2);
    // 1 January 1900 and 2000 are the empty dates (no date at all) and 7 April 1967 a login's
    // "never logged in": all are marks, not days, and stay.
    if (!FechaValida(f) || ((f.anio == 1900 || f.anio == 2000) && f.mes == 1 && f.dia == 1) ||
        (f.anio == 1967 && f.mes == 4 && f.dia == 7))
      continue;
    FechaDeDias(DiasDesde1900(f.anio, f.mes, f.dia) + dias, f.anio, f.mes, f.dia);
    r.replace(i + 1, 8, FormateeFecha(f, 112));
    i += 9;
  }
  return r;
}

}  // namespace servidor
