#include "foundation/CERUTINA_Servicios.h"

#include <QDate>

#include "foundation/CERUTINA.h"
#include "foundation/Funciones_Varias.h"
#include "foundation/ModUtil_Literales.h"
#include "foundation/ModUtil_Sesion.h"
#include "platform/ui/CajaMascara.h"
#include "platform/ui/EnvioTeclas.h"
#include "platform/ui/Mensajes.h"

QString gSqlFechaHora;

namespace CERUTINA {
namespace cerutina_servicios_cpp {

QString SentenciaFechaHora(const QString& estilo) {
  static const char* const kEstilos[] = {"111", "103", "112", "3", "105", "5"};
  const int n = estilo.size() == 1 ? estilo.front().digitValue() : -1;
  if (n < 1 || n > 6) return gSqlFechaHora;
  return QStringLiteral(" exec marbo..sp_CUST_fecha_hora ") + QLatin1String(kEstilos[n - 1]) +
         QLatin1Char(' ');
}

bool EsFechaCalendario(const QString& fecha) {
  return fecha.size() == 10 &&
         QDate::fromString(fecha, QStringLiteral("dd/MM/yyyy")).isValid();
}

// Empties a masked date box, keeping the separator it shows.
void VacieFechaMascara(plataforma::CajaMascara& caja, const QString& mostrado) {
  caja.FijeTexto(mostrado.contains(QLatin1Char('-')) ? QStringLiteral("__-__-____")
                                                     : QStringLiteral("__/__/____"));
}

}  // namespace cerutina_servicios_cpp

void DevuelvaFechaHoraServidor(QString& fecha, QString& hora, const QString& estilo) {
  gSqlFechaHora = cerutina_servicios_cpp::SentenciaFechaHora(estilo);
  if (gSqlFechaHora.isEmpty()) return;  // nothing asked yet: no stale row may be read
  ModUtil::EjecuteSql(gSqlFechaHora);
  if (Funciones_Varias::HayFila()) {
    fecha = Funciones_Varias::DevuelvaColumna(1);
    hora = Funciones_Varias::DevuelvaColumna(2);
  }
  ModUtil::CanceleResultados();
}

void RegistreBitacora(const QString& sistema, const QString& proceso, const QString& sucursal,
                      const QString& usuario, const QString& descripcion) {
  using ModUtil::EncierreEnComillas;
  ModUtil::EjecuteSql(QStringLiteral("exec marbo..sp_CUST_pista_bitacora ") +
                      EncierreEnComillas(sistema) + QLatin1Char(',') +
                      EncierreEnComillas(proceso) + QLatin1Char(',') +
                      EncierreEnComillas(sucursal) + QLatin1Char(',') +
                      EncierreEnComillas(usuario) + QLatin1Char(',') +
                      EncierreEnComillas(descripcion));
  ModUtil::CanceleResultados();
}

bool ValideFechaTexto(QString& fecha) {
  if (fecha.isEmpty()) return false;
  if (fecha.size() < 8) {
    plataforma::Beep();
    fecha.clear();
    plataforma::MsgBox(QStringLiteral("Formato de fecha Incorrecto"), plataforma::vbCritical);
  } else if (fecha.size() == 8) {
    fecha = fecha.left(2) + QLatin1Char('/') + fecha.mid(2, 2) + QLatin1Char('/') + fecha.mid(4);
  }
  if (!cerutina_servicios_cpp::EsFechaCalendario(fecha) || fecha.mid(6, 4).toInt() < 1900) {
    fecha.clear();
    plataforma::MsgBox(QStringLiteral("Fecha digitada es inválida"), plataforma::vbQuestion,
                       gNombreEmpresa);
    return false;
  }
  return true;
}

void ValideFechaMascara(plataforma::CajaMascara& caja) {
  if (caja.TextoSinMascara().isEmpty()) return;
  const QString mostrado = caja.Texto();
  const QString anio = mostrado.mid(6, 4);
  if (anio == QLatin1String("0000") || anio == QLatin1String("1900")) {
    plataforma::Beep();
    plataforma::MsgBox(QStringLiteral("Formato de fecha Incorrecto ") + mostrado,
                       plataforma::vbQuestion);
    cerutina_servicios_cpp::VacieFechaMascara(caja, mostrado);
    caja.setFocus();
  } else if (mostrado.contains(QLatin1Char('_'))) {
    plataforma::Beep();
    cerutina_servicios_cpp::VacieFechaMascara(caja, mostrado);
    plataforma::MsgBox(QStringLiteral("Formato fecha incorrecto"), plataforma::vbCritical);
    caja.setFocus();
  } else if (!cerutina_servicios_cpp::EsFechaCalendario(QString(mostrado).replace(QLatin1Char('-'), QLatin1Char('/')))) {
    plataforma::Beep();
    plataforma::MsgBox(QStringLiteral("Fecha no Valida !"), plataforma::vbQuestion,
                       QStringLiteral("Sentoria "));
    caja.setFocus();
    cerutina_servicios_cpp::VacieFechaMascara(caja, mostrado);
  }
}

QString DevuelvaNombreMes(int mes) {
  static const char* const kMeses[] = {"ENERO",  "FEBRERO",   "MARZO",   "ABRIL",
                                       "MAYO",   "JUNIO",     "JULIO",   "AGOSTO",
                                       "SETIEMBRE", "OCTUBRE", "NOVIEMBRE", "DICIEMBRE"};
  if (mes < 1 || mes > 12) return QString();
  return QLatin1String(kMeses[mes - 1]);
}

void FiltreTeclaLetra(int& tecla) {
  const bool letra = (tecla >= 'A' && tecla <= 'Z') || (tecla >= 'a' && tecla <= 'z');
  if (tecla == 8 || tecla == 13 || letra) return;
  plataforma::Beep();
  tecla = 0;
}

void FiltreTeclaFecha(int& tecla) {
  if (tecla == '/' || tecla <= 12 || (tecla >= '0' && tecla <= '9')) return;
  tecla = 0;
}

void EnvieTeclas(const QString& teclas, bool espere) { plataforma::EnvieTeclas(teclas, espere); }

}  // namespace CERUTINA
