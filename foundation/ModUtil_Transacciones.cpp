#include "foundation/ModUtil_Transacciones.h"

#include <vector>

#include "foundation/Funciones_Varias.h"
#include "foundation/Globales.h"
#include "foundation/ModUtil_Errores.h"
#include "foundation/ModUtil_Sesion.h"

namespace ModUtil {
namespace mod_util_transacciones_cpp {

const QString kInicio = QStringLiteral("begin transaction");
const QString kConfirme = QStringLiteral("commit transaction");
const QString kDeshaga = QStringLiteral("if @@trancount > 0 rollback transaction");
constexpr int kFallidosSeguidos = 1000;

// Shows what was held while the transaction was open, in arrival order.
void MuestreRetenidos(const std::vector<TipoMensajeSql>& retenidos) {
  for (const auto& m : retenidos) {
    int respuesta = plataforma::kAbortar;
    MuestreMensajeSql(m.tipo, m.numero, m.severidad, m.texto, respuesta, m.estado, m.servidor,
                      m.procedimiento, m.linea);
  }
}

// The end of a run: the rollback unless it committed, then the messages held meanwhile.
void Cierre(bool confirmado) {
  if (!confirmado) EjecuteSql(kDeshaga);
  const std::vector<TipoMensajeSql> retenidos = gMensajesColeccionados;
  TermineColeccionMensajes();
  MuestreRetenidos(retenidos);
}

// Reads what is left of the statement just sent: the rows of the result being read, then every
// further result, so that each message and error of the batch has arrived. False when one of
// its results answered a failure.
bool LeaHastaElFin() {
  plataforma::Conexion& c = ConexionCompartida();
  bool bien = true;
  int fallidos = 0;
  while (!c.EstaMuerta()) {
    while (c.SiguienteFila() == -1) {
    }
    const int r = c.SiguienteResultado();
    if (r == 2) break;
    if (r == 0) {
      bien = false;
      if (++fallidos > kFallidosSeguidos) break;  // a backend that answers nothing else
    } else {
      fallidos = 0;
    }
  }
  return bien;
}

// Sends one statement of the run and reads it whole; true when it went well.
bool EjecuteEntero(const QString& texto) {
  const VigiaSentencia vigia;
  EjecuteSql(texto);
  const bool leido = vigia.Fallo() || LeaHastaElFin();
  return leido && !vigia.Fallo();
}

// The reasons held since message `desde`: the texts above severity 10, taken out of `retenidos`.
QString SaqueMotivos(std::vector<TipoMensajeSql>& retenidos, std::size_t desde) {
  QStringList textos;
  for (std::size_t i = desde; i < retenidos.size();) {
    if (retenidos[i].tipo == 2 || retenidos[i].severidad > 10) {
      textos << retenidos[i].texto.trimmed();
      retenidos.erase(retenidos.begin() + static_cast<long>(i));
    } else {
      ++i;
    }
  }
  return textos.join(QLatin1Char(' '));
}

// True while the server still holds the transaction open.
bool TransaccionAbierta() {
  const VigiaSentencia vigia;
  EjecuteSql(QStringLiteral("select @@trancount"));
  const bool abierta = !vigia.Fallo() && Funciones_Varias::HayFila() && Funciones_Varias::DevuelvaColumna(1).toInt() > 0;
  LeaHastaElFin();
  return abierta && !vigia.Fallo();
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
  bool bien = mod_util_transacciones_cpp::EjecuteEntero(mod_util_transacciones_cpp::kInicio) && !desdeInicio.Fallo();
  for (int i = 0; bien && i < sentencias.size(); ++i) {
    const VigiaSentencia vigia;
    EjecuteSql(sentencias[i]);
    const bool leida = vigia.Fallo() || !lea || lea(i);
    // the statement's later results may still carry its failure
    const bool entera = vigia.Fallo() || mod_util_transacciones_cpp::LeaHastaElFin();
    bien = entera && !vigia.Fallo() && !desdeInicio.Fallo();
    if (!bien || !leida) {
      r.indice = i;
      r.rechazado = bien;
      bien = false;
    }
  }
  if (bien) r.confirmado = mod_util_transacciones_cpp::EjecuteEntero(mod_util_transacciones_cpp::kConfirme) && !desdeInicio.Fallo();
  mod_util_transacciones_cpp::Cierre(r.confirmado);
  return r;
}

ResultadoTodasONinguna EjecuteTodasONinguna(const QStringList& sentencias, const MotivoSentencia& motivo) {
  namespace t = mod_util_transacciones_cpp;
  ResultadoTodasONinguna r;
  InicieColeccionMensajes();
  // A reopened connection has lost the transaction (refusals move the failure count meanwhile).
  const auto reaperturas = CuenteReaperturas();
  const auto perdida = [reaperturas] { return CuenteReaperturas() != reaperturas || ConexionCompartida().EstaMuerta(); };
  bool abierta = t::EjecuteEntero(t::kInicio) && !perdida();
  bool bien = abierta;
  for (int i = 0; abierta && i < sentencias.size(); ++i) {
    const std::size_t mensajesAntes = gMensajesColeccionados.size();
    const VigiaSentencia vigia;
    EjecuteSql(sentencias[i]);
    const QString leido = vigia.Fallo() || !motivo ? QString() : motivo(i);
    const bool entera = vigia.Fallo() || t::LeaHastaElFin();
    if (entera && !vigia.Fallo() && leido.isEmpty()) continue;
    bien = false;
    const QString servidor = t::SaqueMotivos(gMensajesColeccionados, mensajesAntes);
    r.rechazos.push_back({i, servidor.isEmpty() ? leido : servidor});
    abierta = !perdida() && t::TransaccionAbierta();
  }
  if (bien) r.confirmado = t::EjecuteEntero(t::kConfirme) && !perdida();
  t::Cierre(r.confirmado);
  return r;
}

}  // namespace ModUtil
