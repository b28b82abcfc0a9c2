#include "foundation/ModUtil_Transacciones.h"

#include <vector>

#include "foundation/Globales.h"
#include "foundation/ModUtil_Errores.h"
#include "foundation/ModUtil_Sesion.h"

namespace ModUtil {
namespace mod_util_transacciones_cpp {

const QString kInicio = QStringLiteral("begin transaction");
const QString kConfirme = QStringLiteral("commit transaction");
const QString kDeshaga = QStringLiteral("if @@trancount > 0 rollback transaction");

// Shows what was held while the transaction was open, in arrival order.
void MuestreRetenidos(const std::vector<TipoMensajeSql>& retenidos) {
  for (const auto& m : retenidos) {
    int respuesta = plataforma::kAbortar;
    MuestreMensajeSql(m.tipo, m.numero, m.severidad, m.texto, respuesta, m.estado, m.servidor,
                      m.procedimiento, m.linea);
  }
}

}  // namespace mod_util_transacciones_cpp

VigiaSentencia::VigiaSentencia()
    : fallas_(gFallasSql), reaperturas_(CuenteReaperturas()) {}

bool VigiaSentencia::Fallo() const {
  return gResultado != 1 || gFallasSql != fallas_ || CuenteReaperturas() != reaperturas_ ||
         ConexionCompartida().EstaMuerta();
}

bool EjecuteSqlVerificado(const QString& texto) {
  const VigiaSentencia vigia;
  EjecuteSql(texto);
  return !vigia.Fallo();
}

ResultadoTodoONada EjecuteTodoONada(const QStringList& sentencias, const LecturaSentencia& lea) {
  ResultadoTodoONada r;
  InicieColeccionMensajes();
  const VigiaSentencia desdeInicio;  // a reopened connection has lost the transaction
  EjecuteSql(mod_util_transacciones_cpp::kInicio);
  bool bien = !desdeInicio.Fallo();
  for (int i = 0; bien && i < sentencias.size(); ++i) {
    const VigiaSentencia vigia;
    EjecuteSql(sentencias[i]);
    const bool leida = vigia.Fallo() || !lea || lea(i);
    bien = !vigia.Fallo() && !desdeInicio.Fallo();
    if (!bien || !leida) {
      r.indice = i;
      r.rechazado = bien;
      bien = false;
    }
  }
  if (bien) {
    const VigiaSentencia vigia;
    EjecuteSql(mod_util_transacciones_cpp::kConfirme);
    r.confirmado = !vigia.Fallo() && !desdeInicio.Fallo();
  }
  if (!r.confirmado) EjecuteSql(mod_util_transacciones_cpp::kDeshaga);
  const std::vector<TipoMensajeSql> retenidos = gMensajesColeccionados;
  TermineColeccionMensajes();
  mod_util_transacciones_cpp::MuestreRetenidos(retenidos);
  return r;
}

}  // namespace ModUtil
