// Writes the audit trail (see Bitacora.h).
#include "server/procedures/Bitacora.h"

#include <algorithm>
#include <vector>

namespace procedimientos {

namespace bitacora_cpp {

constexpr std::size_t kLargoDatos = 255;  // GEBITACO.datos

// Cuts at most `largo` bytes without splitting a UTF-8 character.
std::size_t Corte(const std::string& s, std::size_t desde, std::size_t largo) {
  std::size_t fin = std::min(s.size(), desde + largo);
  while (fin < s.size() && fin > desde && (static_cast<unsigned char>(s[fin]) & 0xC0) == 0x80) --fin;
  return fin;
}

std::string Recorte(const std::string& s, std::size_t largo) { return s.substr(0, Corte(s, 0, largo)); }

std::vector<std::string> Trozos(const std::string& datos) {
  std::vector<std::string> trozos;
  for (std::size_t i = 0; i < datos.size();) {
    const std::size_t fin = Corte(datos, i, kLargoDatos);
    trozos.push_back(datos.substr(i, fin - i));
    i = fin;
  }
  if (trozos.empty()) trozos.emplace_back();
  return trozos;
}

servidor::Valor TextoONulo(const std::string& s, std::size_t largo) {
  return s.empty() ? servidor::Valor::Nulo() : servidor::Valor::DeTexto(Recorte(s, largo));
}

}  // namespace bitacora_cpp

bool EscribaBitacora(servidor::ContextoProc& c, const EntradaBitacora& e) {
  auto hora = c.Consulte("select convert(char(8), getdate(), 108)");
  std::string hhmmss = hora.Valor(0, 0);
  hhmmss.erase(std::remove(hhmmss.begin(), hhmmss.end(), ':'), hhmmss.end());
  // Widths of the trail's columns: a long code must not cost the caller its write.
  c.FijeVariable("@_bit_sistema", bitacora_cpp::TextoONulo(e.sistema, 5));
  c.FijeVariable("@_bit_proceso", bitacora_cpp::TextoONulo(e.proceso, 10));
  c.FijeVariable("@_bit_empresa", bitacora_cpp::TextoONulo(e.empresa, 5));
  c.FijeVariable("@_bit_usuario", bitacora_cpp::TextoONulo(e.usuario, 10));
  c.FijeVariable("@_bit_hora", servidor::Valor::DeTexto(hhmmss));
  for (const auto& trozo : bitacora_cpp::Trozos(e.datos)) {
    c.FijeVariable("@_bit_datos", bitacora_cpp::TextoONulo(trozo, bitacora_cpp::kLargoDatos));
    if (!c.Ejecute("insert into bursatil..GEBITACO (sistema, cod_pro, fecha, hora, nemo_emp, usuario, datos) "
                   "values (@_bit_sistema, @_bit_proceso, getdate(), @_bit_hora, @_bit_empresa, @_bit_usuario, "
                   "@_bit_datos)"))
      return false;
  }
  return true;
}

bool AuditeDatos(servidor::ContextoProc& c) {
  const auto texto = [&c](const char* nombre) {
    const servidor::Valor& v = c.Arg(nombre);
    return v.EsNulo() ? std::string() : v.Texto();
  };
  EntradaBitacora e{texto("@sistema"), texto("@cod_pro"), texto("@nem_emp"), texto("@usuario"), {}};
  for (const char* n : {"@datos_antes", "@datos_despues"}) {
    e.datos = texto(n);
    if (!e.datos.empty() && !EscribaBitacora(c, e)) return false;
  }
  return true;
}

std::vector<servidor::ParametroProc> ConAuditoria(std::vector<servidor::ParametroProc> ps) {
  for (const char* n : {"@sistema", "@cod_pro", "@usuario", "@nem_emp", "@datos_antes", "@datos_despues"})
    ps.push_back(servidor::ParametroProc::Opcional(n));
  return ps;
}

}  // namespace procedimientos
