#include "foundation/claTipoRegistroMovAcc.h"

#include <array>

namespace cla_tipo_registro_mov_acc_cpp {

// Two letters per type, in position order.
const QString kCodigos = QStringLiteral("ENVEANCRDBTDTCIVRVRCCOSPRSSU");

struct TipoMovimiento {
  const char* nombre;
  const char* descripcion;
};

const std::array<TipoMovimiento, 14> kTipos = {{
    {"ENTRADA", "Entrada de acciones o participaciones a la custodia"},
    {"VENTA EN BOLSA",
     "Venta de acciones o participaciones por medio de operación bursátil"},
    {"ANOTACIÓN",
     "Separación de la custodia de acciones o participaciones por concepto de pignoración o "
     "anotación"},
    {"CRÉDITO A ANOTACIÓN", "Aumento del monto pignorado"},
    {"DÉBITO A ANOTACIÓN", "Disminución del monto pignorado"},
    {"TRASPASO DIRECTO",
     "Traspaso de acciones o participaciones a otro accionista mediante dos puestos de bolsa"},
    {"TRASPASO ENTRE CUENTAS",
     "Traspaso de acciones o participaciones a otro accionista mediante un puesto de bolsa"},
    {"INSTRUCCIÓN DE VENTA", "Operación de venta de acciones o participaciones en el exterior"},
    {"RECOMPRA VENTA",
     "Pignoración de las acciones o participaciones por haber sido aportadas como garantía de "
     "operación de recompra"},
    {"RECOMPRA COMPRA",
     "Devolución de acciones o participaciones pignoradas por vencimiento del plazo de "
     "operación de recompra"},
    {"CONVERSIÓN ACCIONES", "Conversión de acciones/participaciones o cambio de serie"},
    {"SPLIT INVERSO", "Desdoblamiento(split) inverso de acciones"},
    {"AJUSTES RECOMPRAS POR SPLIT",
     "Ajustes a montos comprometidos en recompra por split inverso"},
    {"SUSTITUCIÓN DE RECOM.", "Sustitución de Garantías de Recompras"},
}};

const TipoMovimiento* Tipo(std::int16_t posicion) {
  if (posicion < 1 || posicion > static_cast<std::int16_t>(kTipos.size())) return nullptr;
  return &kTipos[static_cast<std::size_t>(posicion - 1)];
}

}  // namespace cla_tipo_registro_mov_acc_cpp

std::int16_t claTipoRegistroMovAcc::Maximo() const {
  return static_cast<std::int16_t>(cla_tipo_registro_mov_acc_cpp::kCodigos.size() / 2);
}

QString claTipoRegistroMovAcc::Codigo(std::int16_t posicion) const {
  if (posicion < 1 || posicion > Maximo()) return QStringLiteral("XX");
  return cla_tipo_registro_mov_acc_cpp::kCodigos.mid((posicion - 1) * 2, 2);
}

QString claTipoRegistroMovAcc::NOMBRE(std::int16_t posicion) const {
  const cla_tipo_registro_mov_acc_cpp::TipoMovimiento* t = cla_tipo_registro_mov_acc_cpp::Tipo(posicion);
  return t ? QString::fromUtf8(t->nombre) : QStringLiteral("No hay nombre disponible");
}

QString claTipoRegistroMovAcc::descripcion(std::int16_t posicion) const {
  const cla_tipo_registro_mov_acc_cpp::TipoMovimiento* t = cla_tipo_registro_mov_acc_cpp::Tipo(posicion);
  return t ? QString::fromUtf8(t->descripcion) : QStringLiteral("No hay descripción disponible");
}
