#include "foundation/Int_Funciones.h"

#include "foundation/ModUtil_Formatos.h"
#include "foundation/ModUtil_Literales.h"
#include "foundation/ModUtil_PrimeraFila.h"
#include "foundation/ModUtil_Sesion.h"

namespace Int_Funciones {
namespace int_funciones_cpp {

using ModUtil::EncierreEnComillas;
using ModUtil::LeaPrimeraFila;

const QString kLlamada = QStringLiteral(",@llamada ='e'");

std::int32_t Entero(const QString& sql, std::int32_t sinFila) {
  bool encontrado = false;
  const QString valor = ModUtil::LeaValor(sql, encontrado);
  return encontrado ? valor.trimmed().toInt() : sinFila;
}

// The condition on the four columns that name an international bank branch.
QString CondicionBanco(const QString& pais, const QString& banco, const QString& localizacion,
                       const QString& branchCode) {
  return QStringLiteral(" where cod_pai=") + EncierreEnComillas(pais) +
         QStringLiteral(" and cod_banco=") + EncierreEnComillas(banco) +
         QStringLiteral(" and localizacion=") + EncierreEnComillas(localizacion) +
         QStringLiteral(" and branch_code=") + EncierreEnComillas(branchCode);
}

}  // namespace int_funciones_cpp

QString DevuelvaNombreCustodio(std::int32_t custodio, bool& encontrado) {
  return ModUtil::LeaValor(
      QStringLiteral("select nom_custodio from custodia..INT_CUSTODIO where cod_custodio=") +
          QString::number(custodio),
      encontrado);
}

QString DevuelvaNombreCuentaCustodio(std::int32_t custodio, const QString& cuenta,
                                     bool& encontrado) {
  return ModUtil::LeaValor(QStringLiteral("select nom_cuenta from custodia..INT_CUENTA_CUSTODIO where "
                                 "cod_custodio=") +
                      QString::number(custodio) + QStringLiteral(" and num_cuenta=") +
                      int_funciones_cpp::EncierreEnComillas(cuenta.trimmed()),
                  encontrado);
}

QString DevuelvaNombreContraparte(const QString& contraparte) {
  return ModUtil::DevuelvaValor(
      QStringLiteral("select nombre from custodia..INT_CONTRAPARTE where contraparte=") +
      int_funciones_cpp::EncierreEnComillas(contraparte));
}

QString DevuelvaNombreBancoInternacional(const QString& pais, const QString& banco,
                                         const QString& localizacion, const QString& branchCode) {
  return ModUtil::DevuelvaValor(QStringLiteral("select nom_banco from custodia..INT_BANCO_INTERNACIONAL") +
                  int_funciones_cpp::CondicionBanco(pais, banco, localizacion, branchCode));
}

QString DevuelvaTitularCuenta(const QString& pais, const QString& banco,
                              const QString& localizacion, const QString& branchCode,
                              const QString& cuenta) {
  return ModUtil::DevuelvaValor(QStringLiteral("select titular from custodia..INT_CUENTA_CORR_INT") +
                  int_funciones_cpp::CondicionBanco(pais, banco, localizacion, branchCode) +
                  QStringLiteral(" and num_cuenta=") + int_funciones_cpp::EncierreEnComillas(cuenta));
}

QString DevuelvaNombreBeneficiario(const QString& pais, const QString& banco,
                                   const QString& localizacion, const QString& branchCode,
                                   const QString& cuenta, std::int32_t beneficiario,
                                   bool& encontrado) {
  return ModUtil::LeaValor(QStringLiteral("select nombre from custodia..INT_BENEFICIARIO") +
                      int_funciones_cpp::CondicionBanco(pais, banco, localizacion, branchCode) +
                      QStringLiteral(" and num_cuenta=") + int_funciones_cpp::EncierreEnComillas(cuenta) +
                      QStringLiteral(" and cod_beneficiario=") + QString::number(beneficiario),
                  encontrado);
}

QString DevuelvaTipoInstruccion(std::int32_t custodio, const QString& instruccion, QString& tipo) {
  const std::optional<QStringList> fila = int_funciones_cpp::LeaPrimeraFila(
      QStringLiteral("select descripcion,tipo from custodia..INT_TIPO_INSTRUCCION where "
                     "cod_custodio=") +
          QString::number(custodio) + QStringLiteral(" and cod_instruccion=") +
          int_funciones_cpp::EncierreEnComillas(instruccion),
      2);
  tipo = fila ? fila->at(1) : QString();
  return fila ? fila->at(0) : QString();
}

QString DevuelvaIsin(const QString& serie, const QString& emisor, const QString& instrumento) {
  return ModUtil::DevuelvaValor(QStringLiteral("select num_isi from marbo..CEMISION where cod_emi=") +
                  int_funciones_cpp::EncierreEnComillas(serie) + QStringLiteral(" and nem_emi=") +
                  int_funciones_cpp::EncierreEnComillas(emisor) + QStringLiteral(" and nem_ins=") +
                  int_funciones_cpp::EncierreEnComillas(instrumento))
      .left(40);
}

QString DevuelvaFechaTrabajo() {
  return ModUtil::DevuelvaValor(QStringLiteral("execute custodia..sp_UTIL_FechaTrabajo"));
}

std::int32_t CuenteAmortizaciones(std::int32_t lote, std::int32_t consecutivo) {
  return int_funciones_cpp::Entero(QStringLiteral("execute custodia..sp_INT_CantAmortizaciones @lote=") +
                    QString::number(lote) + QStringLiteral("\r\n,@consecutivo=") +
                    QString::number(consecutivo) + QStringLiteral("\r\n") + int_funciones_cpp::kLlamada,
                0);
}

std::int32_t CuenteCantidadDiferente(std::int32_t lote, std::int32_t consecutivo) {
  return int_funciones_cpp::Entero(QStringLiteral("execute custodia..sp_INT_CantidadDiferente @lote=") +
                    QString::number(lote) + QStringLiteral(",@consecutivo=") +
                    QString::number(consecutivo) + int_funciones_cpp::kLlamada,
                0);
}

ModUtil::NumeroDecimal CalculeMontoCupon(std::int32_t lote, std::int32_t consecutivo, std::int32_t cual,
                         const QString& principal) {
  bool encontrado = false;
  const QString valor =
      ModUtil::LeaValor(QStringLiteral("execute custodia..sp_INT_MontoCupon @lote=") +
                   QString::number(lote) + QStringLiteral(",@consecutivo=") +
                   QString::number(consecutivo) + QStringLiteral(",@cual=") +
                   QString::number(cual) + QStringLiteral(",@principal=") +
                   ModUtil::FormateeNumeroSql(principal) + int_funciones_cpp::kLlamada,
               encontrado);
  // Rounded on the exact decimal text the server sent.
  return encontrado ? ModUtil::LeaNumeroInicial(valor).Redondeado(2, ModUtil::Redondeo::MitadAlPar)
                    : ModUtil::NumeroDecimal();
}

std::int32_t CalculeProximoBeneficiario(const QString& pais, const QString& banco,
                                        const QString& localizacion, const QString& branchCode,
                                        const QString& cuenta) {
  return int_funciones_cpp::Entero(QStringLiteral("execute sp_INT_ProximoBeneficiario ") + int_funciones_cpp::EncierreEnComillas(pais) +
                    QLatin1Char(',') + int_funciones_cpp::EncierreEnComillas(banco) + QLatin1Char(',') +
                    int_funciones_cpp::EncierreEnComillas(localizacion) + QLatin1Char(',') +
                    int_funciones_cpp::EncierreEnComillas(branchCode) + QLatin1Char(',') + int_funciones_cpp::EncierreEnComillas(cuenta),
                -1);
}

}  // namespace Int_Funciones
