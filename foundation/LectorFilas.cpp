#include "foundation/LectorFilas.h"

#include "foundation/Funciones_Varias.h"
#include "foundation/ModUtil_Sesion.h"

LectorFilas::LectorFilas(int columnas, std::vector<bool> leidas)
    : columnas_(columnas), leidas_(std::move(leidas)), crudos_(static_cast<std::size_t>(columnas)) {
  leidas_.resize(static_cast<std::size_t>(columnas), leidas_.empty());
}

bool LectorFilas::Siguiente(QStringList& fila) {
  if (!Funciones_Varias::HayFila()) return false;
  if (primera_ || fila.size() != columnas_) {
    fila = QStringList(columnas_);
    for (std::string& c : crudos_) c.clear();
    primera_ = false;
  }
  const plataforma::Conexion& conexion = ModUtil::ConexionCompartida();
  for (int c = 0; c < columnas_; ++c) {
    if (!leidas_[static_cast<std::size_t>(c)]) continue;
    const std::string_view valor = conexion.VistaColumna(c + 1);
    std::string& crudo = crudos_[static_cast<std::size_t>(c)];
    if (valor == crudo) continue;
    crudo.assign(valor);
    fila[c] = QString::fromUtf8(valor.data(), static_cast<qsizetype>(valor.size()));
  }
  return true;
}
