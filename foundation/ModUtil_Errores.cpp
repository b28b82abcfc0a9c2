#include "foundation/ModUtil_Errores.h"

#include <fcntl.h>
#include <unistd.h>

#include <QDateTime>
#include <QFile>

#include "foundation/Globales.h"
#include "foundation/ModUtil_Parametros.h"
#include "foundation/ModUtil_Sesion.h"
#include "platform/os/Carpetas.h"
#include "platform/ui/FinPrograma.h"
#include "platform/ui/Mensajes.h"

namespace ModUtil {

bool gColeccionando = false;
std::vector<TipoMensajeSql> gMensajesColeccionados;
std::int16_t gCantidadMensajes = 0;
std::int16_t gIndiceMensaje = 0;
std::int32_t gFallasSql = 0;

namespace mod_util_errores_cpp {

using namespace plataforma;

int gGuardaPantalla = 0;  // non-zero while a box of MuestreMensajeSql is open

class ControlPrograma : public ControlErrores {
 public:
  void MensajeDelServidor(const MensajeServidor& m) override {
    ProceseMensajeServidor(m.numero, m.severidad, QString::fromStdString(m.texto), m.estado,
                           QString::fromStdString(m.servidor),
                           QString::fromStdString(m.procedimiento), m.linea);
  }
  void ErrorDelCliente(long numero, int severidad, const std::string& texto,
                       int& respuesta) override {
    ProceseErrorCliente(numero, severidad, QString::fromStdString(texto), respuesta);
  }
};

// Dates in the log never depend on the machine's locale.
QString FechaBitacora(const QDateTime& ahora) {
  static const char* const kMeses[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                       "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  const QDate d = ahora.date();
  return QStringLiteral("%1/%2/%3 ")
             .arg(d.day(), 2, 10, QLatin1Char('0'))
             .arg(QLatin1String(kMeses[d.month() - 1]))
             .arg(d.year() % 100, 2, 10, QLatin1Char('0')) +
         ahora.time().toString(QStringLiteral("HH:mm:ss ")) ;
}

// "hh:mm:ss tt": the time as the system writes times.
QString HoraSistema() {
  const QTime t = QTime::currentTime();
  const int h12 = t.hour() % 12 == 0 ? 12 : t.hour() % 12;
  return QStringLiteral("%1:%2:%3 %4")
      .arg(h12, 2, 10, QLatin1Char('0'))
      .arg(t.minute(), 2, 10, QLatin1Char('0'))
      .arg(t.second(), 2, 10, QLatin1Char('0'))
      .arg(t.hour() < 12 ? QStringLiteral("AM") : QStringLiteral("PM"));
}

// A number as the old Str() wrote it: one leading blank when it is not negative.
QString Str(long n) { return (n >= 0 ? QStringLiteral(" ") : QString()) + QString::number(n); }

QString TextoDetallado(long numero, int severidad, const QString& texto, int estado,
                       const QString& servidor, const QString& procedimiento, long linea) {
  QString t = QStringLiteral("Mensaje: ");
  if (numero != 0) t += QString::number(numero) + QStringLiteral(" - ");
  t += texto + QLatin1Char('\n');
  if (!servidor.isEmpty()) t += QStringLiteral("Servidor: ") + servidor + QLatin1Char('\n');
  if (!procedimiento.isEmpty())
    t += QStringLiteral("Procedimiento: ") + procedimiento + QLatin1Char('\n');
  if (linea != 0) t += QStringLiteral("Línea: ") + QString::number(linea) + QLatin1Char('\n');
  if (severidad != 0)
    t += QStringLiteral("Severidad: ") + QString::number(severidad) + QLatin1Char('\n');
  if (estado != 0) t += QStringLiteral("Estado: ") + QString::number(estado) + QLatin1Char('\n');
  return t;
}

// The time-out box: Abort 0, Retry 1, Ignore 2.
int PregunteTiempoAgotado(const QString& texto) {
  const int r = MsgBox(texto, vbAbortRetryIgnore + vbExclamation + vbDefaultButton2);
  return r == vbAbort ? kAbortar : r == vbRetry ? kReintentar : kIgnorar;
}

QString TextoErrorCliente(long numero, const QString& texto) {
  switch (numero) {
    case ErroresCliente::kSinMemoria:
    case ErroresCliente::kMensajeServidor: return {};
    case ErroresCliente::kNoConecta:
    case ErroresCliente::kSinConexion: return QStringLiteral("No hay comunicación con el servidor.");
    case ErroresCliente::kProcesoMuerto: return QStringLiteral("Proceso deshabilitado");
    case ErroresCliente::kLecturaFallida:
    case ErroresCliente::kEscrituraFallida:
    case ErroresCliente::kCerradaPorServidor:
      return QStringLiteral("La comunicación fue interrumpida.");
    default: return texto;
  }
}

QString TextoMensajeServidor(long numero, int severidad, const QString& texto,
                             const QString& servidor, const QString& procedimiento, long linea) {
  switch (numero) {
    case 1105:
      return QStringLiteral(
                 "No hay espacio, informar al administrador de su base de datos lo siguiente:\n") +
             texto;
    case 532: return QStringLiteral("El registro fue modificado por otro usuario; vuelva a leerlo");
    case 2601: return QStringLiteral("Ya hay un registro con esa llave");
    case 3621:
    case 5701:
    // the server's "Password changed." tells a success: the password dialog says it in its own words
    case 15478: return {};
    case 4022:
      return QStringLiteral(
          "Ya expiró su contraseña. Deberá cambiarla antes de proseguir con su trabajo");
    case 5702: return QStringLiteral("El servidor cerró la conexión");
    default:
      return HoraSistema() + QStringLiteral(": Server: ") + Str(severidad) + QLatin1Char(',') +
             Str(numero) + QStringLiteral(": ") + servidor + QLatin1Char('/') + procedimiento +
             QLatin1Char('/') + Str(linea) + QStringLiteral(": ") + texto;
  }
}

// Normal mode, client errors: builds the table's text; may close the connection or end the
// program on the way. Answers false when the report is fully handled (the time-out).
bool PrepareErrorCliente(long numero, int severidad, const QString& texto, int& respuesta,
                         QString* mostrar) {
  if (numero == ErroresCliente::kTiempoAgotado) {
    respuesta = PregunteTiempoAgotado(QStringLiteral("Se alcanzó el tiempo máximo de espera."));
    return false;
  }
  *mostrar = TextoErrorCliente(numero, texto);
  if (numero == ErroresCliente::kProcesoMuerto) {
    ConexionCompartida().Cierre();
    gResultado = 0;
  }
  if (severidad > 8) {
    const int r = MsgBox(QStringLiteral("Imposible continuar debido a error en comunicación.\n"
                                        "El programa debe ser abortado."),
                         vbOKCancel + vbCritical);
    if (r == vbOK) TermineProceso(1);
  }
  return true;
}

// Detailed mode: answers false when nothing more is to be shown.
bool PrepareDetallado(int tipo, long numero, int severidad, const QString& texto, int& respuesta,
                      int estado, const QString& servidor, const QString& procedimiento,
                      long linea, QString* mostrar) {
  if ((tipo == 2 && (numero == ErroresCliente::kSinMemoria ||
                     numero == ErroresCliente::kMensajeServidor)) ||
      (tipo == 1 && (numero == 3621 || numero == 5701 || numero == 5703)))
    return false;
  if (tipo == 2 && numero == ErroresCliente::kTiempoAgotado) {
    respuesta = PregunteTiempoAgotado(texto);
    if (respuesta == kAbortar) ConexionCompartida().FijeValorDefecto(0);
    return false;
  }
  if (texto.isEmpty()) return false;
  *mostrar = TextoDetallado(numero, severidad, texto, estado, servidor, procedimiento, linea);
  return true;
}

void MuestreTexto(const QString& texto) {
  if (!gVerSql) {
    MsgBox(texto, vbExclamation);
  } else if (MsgBox(texto, vbYesNo + vbExclamation) == vbYes) {
    MuestreSql();
  }
}

}  // namespace mod_util_errores_cpp

plataforma::ControlErrores& ControlErroresPrograma() {
  static mod_util_errores_cpp::ControlPrograma control;
  return control;
}

void ProceseMensajeServidor(long numero, int severidad, const QString& texto, int estado,
                            const QString& servidor, const QString& procedimiento, long linea) {
  RegistreError(QStringLiteral("SERVER"), numero, texto);
  if (severidad > 10) ++gFallasSql;
  int respuesta = plataforma::kAbortar;
  if (gColeccionando)
    ColeccioneMensaje(1, numero, severidad, texto, estado, servidor, procedimiento, linea);
  else
    MuestreMensajeSql(1, numero, severidad, texto, respuesta, estado, servidor, procedimiento,
                      linea);
}

void ProceseErrorCliente(long numero, int severidad, const QString& texto, int& respuesta) {
  RegistreError(QStringLiteral("SnapSQL"), numero,
                QStringLiteral("(severity=") + QString::number(severidad) + QLatin1Char(')') + texto);
  ++gFallasSql;
  if (gColeccionando)
    ColeccioneMensaje(2, numero, severidad, texto, 0, QString(), QString(), 0);
  else
    MuestreMensajeSql(2, numero, severidad, texto, respuesta, 0, QString(), QString(), 0);
}

QString RutaErrorLog() {
  const QString ruta = LeaSistemasIni(QStringLiteral("Errorlog"));
  if (!ruta.isEmpty()) return ruta;
  const QString carpeta = plataforma::CarpetaEstado();
  return carpeta.isEmpty() ? QString() : carpeta + QStringLiteral("/ERRORLOG.TXT");
}

void RegistreError(const QString& fuente, long numero, const QString& texto) {
  const QString tag = fuente.left(6).leftJustified(6, QLatin1Char(' '));
  const QString n = QString::number(numero);
  const QString linea = mod_util_errores_cpp::FechaBitacora(QDateTime::currentDateTime()) + tag + QStringLiteral(": ") +
                        n + QStringLiteral(" : ") + texto + QStringLiteral("; Error=") + n +
                        QStringLiteral(" : ") + texto + QLatin1Char('\n');
  // Never through a link someone planted; readable by its user only; never stops the program.
  const QString ruta = RutaErrorLog();
  if (ruta.isEmpty()) return;
  const int fd = ::open(QFile::encodeName(ruta).constData(),
                        O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (fd < 0) return;
  const QByteArray bytes = linea.toUtf8();
  [[maybe_unused]] const ssize_t escritos = ::write(fd, bytes.constData(), bytes.size());
  ::close(fd);
}

void MuestreMensajeSql(int tipo, long numero, int severidad, const QString& texto, int& respuesta,
                       int estado, const QString& servidor, const QString& procedimiento,
                       long linea) {
  if (mod_util_errores_cpp::gGuardaPantalla != 0) return;
  ++mod_util_errores_cpp::gGuardaPantalla;
  struct Guarda {
    ~Guarda() { --mod_util_errores_cpp::gGuardaPantalla; }
  } guarda;

  QString mostrar;
  bool hay;
  if (gErroresDetallados) {
    hay = mod_util_errores_cpp::PrepareDetallado(tipo, numero, severidad, texto, respuesta, estado, servidor,
                           procedimiento, linea, &mostrar);
  } else if (tipo == 2) {
    hay = mod_util_errores_cpp::PrepareErrorCliente(numero, severidad, texto, respuesta, &mostrar);
  } else {
    mostrar = mod_util_errores_cpp::TextoMensajeServidor(numero, severidad, texto, servidor, procedimiento, linea);
    hay = true;
  }
  if (!hay || mostrar.isEmpty()) return;
  if (!gErroresDetallados && numero != 0)
    mostrar = QStringLiteral("Error: ") + QString::number(numero) + QLatin1Char('\n') + mostrar;
  mod_util_errores_cpp::MuestreTexto(mostrar);
}

void InicieColeccionMensajes() {
  gColeccionando = true;
  gCantidadMensajes = 0;
  gIndiceMensaje = 0;
  gMensajesColeccionados.clear();
}

void TermineColeccionMensajes() {
  gColeccionando = false;
  gCantidadMensajes = 0;
  gMensajesColeccionados.clear();
}

void ColeccioneMensaje(int tipo, long numero, int severidad, const QString& texto, int estado,
                       const QString& servidor, const QString& procedimiento, long linea) {
  gMensajesColeccionados.push_back({static_cast<std::int16_t>(tipo),
                                    static_cast<std::int32_t>(numero),
                                    static_cast<std::int16_t>(severidad), texto,
                                    static_cast<std::int16_t>(estado), servidor, procedimiento,
                                    static_cast<std::int32_t>(linea)});
  ++gCantidadMensajes;
}

bool SiguienteMensaje() {
  if (gCantidadMensajes == 0 || gIndiceMensaje >= gCantidadMensajes) return false;
  ++gIndiceMensaje;
  return true;
}

void MuestreErrorInterno(const QString& texto) {
  plataforma::MsgBox(texto + QStringLiteral("\nFavor reportarlo a TERVO"), plataforma::vbCritical, QStringLiteral("Error"));
}

}  // namespace ModUtil
