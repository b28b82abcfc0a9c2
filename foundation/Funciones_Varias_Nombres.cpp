#include "foundation/Funciones_Varias_Nombres.h"

#include "foundation/ModUtil_Literales.h"
#include "foundation/ModUtil_Parametros.h"
#include "foundation/ModUtil_PrimeraFila.h"
#include "foundation/ModUtil_Sesion.h"
#include "foundation/TextoCampos.h"
#include "platform/ui/Mensajes.h"

namespace Funciones_Varias {
namespace funciones_varias_nombres_cpp {

using ModUtil::EncierreEnComillas;
using ModUtil::LeaPrimeraFila;

using TextoCampos::LiteralFechaSql;

QString FechaONull(const QString& fecha) {
  return LiteralFechaSql(fecha).value_or(QStringLiteral("null"));
}

// Runs a one-column lookup: the value (cut to `largo` when given), and whether a row came.
QString Nombre(const QString& sql, bool& encontrado, int largo = -1) {
  return ModUtil::LeaValor(sql, encontrado).left(largo);
}

QString Nombre(const QString& sql) { return ModUtil::DevuelvaValor(sql); }

}  // namespace funciones_varias_nombres_cpp

QString DevuelvaNombreBanco(const QString& banco) {
  return funciones_varias_nombres_cpp::Nombre(QStringLiteral("select des_ban from marbo..CEBANCAN where nem_ban=") +
                funciones_varias_nombres_cpp::EncierreEnComillas(banco));
}

QString DevuelvaNombrePais(const QString& pais) {
  return funciones_varias_nombres_cpp::Nombre(QStringLiteral("select nom_pai from marbo..CEPAISES where cod_pai=") +
                funciones_varias_nombres_cpp::EncierreEnComillas(pais));
}

QString DevuelvaNombreMoneda(const QString& moneda, bool& encontrado) {
  return funciones_varias_nombres_cpp::Nombre(QStringLiteral("select des_mon from marbo..CEMONEDA where cod_mon=") +
                    funciones_varias_nombres_cpp::EncierreEnComillas(moneda),
                encontrado);
}

QString DevuelvaNombreEmisor(const QString& emisor, bool& encontrado) {
  return funciones_varias_nombres_cpp::Nombre(QStringLiteral("select nom_emi from marbo..CEMISORE where nem_emi=") +
                    funciones_varias_nombres_cpp::EncierreEnComillas(emisor),
                encontrado, 40);
}

QString DevuelvaNombreInstrumento(const QString& instrumento, bool& encontrado) {
  return funciones_varias_nombres_cpp::Nombre(QStringLiteral("select nom_ins from marbo..CEINSTRU where nem_ins=") +
                    funciones_varias_nombres_cpp::EncierreEnComillas(instrumento),
                encontrado, 40);
}

QString DevuelvaNombreCuenta(const QString& depositante, const QString& sucursal,
                             const QString& cuenta, bool& encontrado) {
  encontrado = false;
  if (depositante.isEmpty() || sucursal.isEmpty() || cuenta.isEmpty()) return QString();
  return funciones_varias_nombres_cpp::Nombre(QStringLiteral("select des_cta+des_suc from marbo..CECUENTA where nem_dep=") +
                    funciones_varias_nombres_cpp::EncierreEnComillas(depositante) + QStringLiteral(" and nem_suc=") +
                    funciones_varias_nombres_cpp::EncierreEnComillas(sucursal) + QStringLiteral(" and cod_cta+cod_sub=") +
                    funciones_varias_nombres_cpp::EncierreEnComillas(cuenta) + QStringLiteral(" and estado in('A','S')"),
                encontrado, 60);
}

QString DevuelvaNombreDepositante(const QString& depositante, const QString& sucursal,
                                  QString& nombreDepositante, QString& nombreSucursal,
                                  std::int16_t modo, bool& encontrado) {
  nombreDepositante.clear();
  nombreSucursal.clear();
  if (modo == 1) {
    const QString nombre =
        funciones_varias_nombres_cpp::Nombre(QStringLiteral("select distinct nom_dep from marbo..CEDEPOSI where nem_dep=") +
                   funciones_varias_nombres_cpp::EncierreEnComillas(depositante),
               encontrado);
    nombreDepositante = nombre;
    return nombre;
  }
  const std::optional<QStringList> fila = funciones_varias_nombres_cpp::LeaPrimeraFila(
      QStringLiteral("select nom_dep, nom_suc from marbo..CEDEPOSI where nem_dep=") +
          funciones_varias_nombres_cpp::EncierreEnComillas(depositante) + QStringLiteral(" and nem_suc=") +
          funciones_varias_nombres_cpp::EncierreEnComillas(sucursal),
      2);
  encontrado = fila.has_value();
  if (!fila) return QString();
  nombreDepositante = fila->at(0);
  nombreSucursal = fila->at(1);
  if (nombreDepositante.trimmed().isEmpty() && nombreSucursal.trimmed().isEmpty()) return QString();
  return nombreDepositante.trimmed() + QStringLiteral(" / ") + nombreSucursal.trimmed();
}

QString DevuelvaNombreDepositante(const QString& depositante, const QString& sucursal,
                                  std::int16_t modo, bool& encontrado) {
  QString nombreDepositante, nombreSucursal;
  return DevuelvaNombreDepositante(depositante, sucursal, nombreDepositante, nombreSucursal, modo,
                                   encontrado);
}

QString CalculeFechaPago(const QString& hoy, std::int32_t periodicidad,
                         const QString& fechaVencimiento, const QString& codCal) {
  return funciones_varias_nombres_cpp::Nombre(QStringLiteral("execute custodia..sp_UTIL_FechaPago\r\n @llamada='e'") +
                QStringLiteral("\r\n,@hoy=") + funciones_varias_nombres_cpp::FechaONull(hoy) +
                QStringLiteral("\r\n,@periodicidad=") + QString::number(periodicidad) +
                QStringLiteral("\r\n,@cod_cal=") + funciones_varias_nombres_cpp::EncierreEnComillas(codCal) +
                QStringLiteral("\r\n,@fecha_vencim=") + funciones_varias_nombres_cpp::FechaONull(fechaVencimiento));
}

QString CalculeProximaFecha(const QString& ultimoPago, std::int32_t plazo,
                            std::int32_t periodicidad, const QString& fechaVencimiento,
                            const QString& codCal) {
  const std::optional<QString> inicio = funciones_varias_nombres_cpp::LiteralFechaSql(ultimoPago);
  if (!inicio) return QString();
  return funciones_varias_nombres_cpp::Nombre(QStringLiteral("execute custodia..sp_UTIL_ProximaFecha @llamada='e'") +
                QStringLiteral("\r\n,@fecha_inicio=") + *inicio +
                QStringLiteral("\r\n,@fecha_vencim=") + funciones_varias_nombres_cpp::FechaONull(fechaVencimiento) +
                QStringLiteral("\r\n,@plazo=") + QString::number(plazo) +
                QStringLiteral("\r\n,@periodicidad=") + QString::number(periodicidad) +
                QStringLiteral("\r\n,@cod_cal=") + funciones_varias_nombres_cpp::EncierreEnComillas(codCal) +
                QStringLiteral("\r\n,@proxima_fecha=null"));
}

std::int32_t CalculeNumeroPagos(const QString& ultimoPago, const QString& proximoPago,
                                const QString& fechaVencimiento, std::int32_t periodicidad,
                                std::int32_t& tipo, const QString& calculo) {
  tipo = 0;
  const std::optional<QString> pago = funciones_varias_nombres_cpp::LiteralFechaSql(ultimoPago);
  const std::optional<QString> vencimiento = funciones_varias_nombres_cpp::LiteralFechaSql(fechaVencimiento);
  if (!pago || !vencimiento) return -1;
  const std::optional<QStringList> fila = funciones_varias_nombres_cpp::LeaPrimeraFila(
      QStringLiteral("execute custodia..sp_UTIL_NumeroDePagos @llamada='e'") +
          QStringLiteral("\r\n,@fecha_pago=") + *pago + QStringLiteral("\r\n,@proximo_pago=") +
          funciones_varias_nombres_cpp::FechaONull(proximoPago) + QStringLiteral("\r\n,@fecha_vencim=") + *vencimiento +
          QStringLiteral("\r\n,@periodicidad=") + QString::number(periodicidad) +
          QStringLiteral("\r\n,@calculo=") + funciones_varias_nombres_cpp::EncierreEnComillas(calculo),
      2);
  if (!fila) return -1;
  tipo = fila->at(1).trimmed().toInt();
  return fila->at(0).trimmed().toInt();
}

QString ConsultePerfil(const QString& usuario, const QString& sistema) {
  return funciones_varias_nombres_cpp::Nombre(QStringLiteral("execute custodia..sp_UTIL_Perfil @usuario=") +
                funciones_varias_nombres_cpp::EncierreEnComillas(usuario.toUpper()) + QStringLiteral("\r\n,@sistema=") +
                funciones_varias_nombres_cpp::EncierreEnComillas(sistema.toUpper()) + QStringLiteral("\r\n,@perfil=null") +
                QStringLiteral("\r\n,@llamada='e'") + QStringLiteral("\r\n,@tipo_empresa=") +
                funciones_varias_nombres_cpp::EncierreEnComillas(ModUtil::DevuelvaParametro("i")));
}

bool ConsulteEstadoLiquidacion() {
  const std::optional<QStringList> fila =
      funciones_varias_nombres_cpp::LeaPrimeraFila(QStringLiteral("execute custodia..sp_obtiene_estado_liquidacion"));
  if (!fila) {  // told, and the run goes on
    plataforma::MsgBox(QStringLiteral("No hay comunicación con el servidor"));
    return false;
  }
  return fila->front().trimmed().toShort() != 0;
}

void AviseLiquidacionEnCurso() {
  plataforma::MsgBox(QStringLiteral("Se está ejecutando el bloqueo de valores o la liquidación. "
                                    "Por favor espere."),
                     plataforma::vbExclamation, QStringLiteral("CLEARING"));
}

QString DescribaErrorAsignacion(std::int32_t codigo) {
  switch (codigo) {
    case 501: return QStringLiteral("La operación no se encuentra registrada");
    case 502: return QStringLiteral("La operación no corresponde al puesto como comprador");
    case 503: return QStringLiteral("La operación está fuera de horario de asignación");
    case 504:
      return QStringLiteral(
          "Una oferta de venta no coincide en valor facial con ninguna denominación");
    case 505: return QStringLiteral("Venta en cadena inconsistente con datos de las denominaciones");
    case 506:
      return QStringLiteral("Operación tiene registros como garantia en Mercado de Liquidez, favor "
                            "eliminar oferta para asignar clientes");
    case 507: return QStringLiteral("Operación asignada totalmente a otros depositantes");
    case 508:
      return QStringLiteral("La operación tiene destino Puesto comprador/vendedor.  No ingresará a "
                            "la custodia, por lo tanto, No puede ser asignada.");
    default: return QStringLiteral("Número de error desconocido, error: ") + QString::number(codigo);
  }
}

}  // namespace Funciones_Varias
