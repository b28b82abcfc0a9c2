/*
 * Runs one stored procedure for the grid and the file alike, passing it a broker code and a
 * currency code taken from the chosen option.
 */
#include "repo/guarantees/REPUERES.h"

#include "foundation/ModUtil_Literales.h"

namespace repueres_cpp {

const DisenoInformeGarantias kDiseno{
    "REPUERES",
    "Resumen de Garantías Insuficientes por Puesto y Plazo",
    false,
    "Moneda",
    {{"opttodas", "Ambas"}, {"optdol", "Dólares"}, {"optcol", "Colones"}},
    2,
    {{"Desde", 1}, {"Hasta", 2}, {"Puesto", 3}, {"Moneda", 4}, {"Monto", 5, "###,##0.00"}},
    "RESUMENGAR.CSV",
    "desde,hasta,puesto,mone_liq,monto",
    {{1}, {2}, {3, CampoArchivo::SinComas}, {4}, {5, CampoArchivo::Monto}}};

}  // namespace repueres_cpp

REPUERES::REPUERES(QWidget* padre) : InformeGarantias(repueres_cpp::kDiseno, padre) {}

// The exchange asks for every broker; anybody else, the trust included, for its own code.
QString REPUERES::Sentencia(bool) const {
  const QString puesto = Empresa() == QLatin1String("KTL") ? QStringLiteral("'TODOS'") : ModUtil::EncierreEnComillas(Empresa());
  // Indexed by the option's place in kDiseno, so both lists must keep one order: "Dólares" is
  // option 1 and sends '2'. A negative index, when none is chosen, counts as 0, "Ambas".
  const char* const monedas[] = {"'0'", "'2'", "'1'"};  // Ambas, Dólares, Colones
  return QStringLiteral("exec bursatil..sp_repo_garxpla ") + puesto + QLatin1Char(',') +
         QString::fromLatin1(monedas[std::max(0, OpcionElegida())]);
}
