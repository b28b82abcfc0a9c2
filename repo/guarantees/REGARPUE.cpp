/*
 * Sets out one report as constant data (filter options, grid columns, export fields) and hands it
 * to InformeGarantias; the class itself adds only the first load and the query text.
 */
#include "repo/guarantees/REGARPUE.h"

#include "repo/guarantees/InformesGarantias.h"

namespace regarpue_cpp {

// The two lists share one numbering, so 6 is "Garantía" on the grid and facial_gar in the file.
// The 13 header names match the 13 file fields by position; change both together.
const DisenoInformeGarantias kDiseno{
    "REGARPUE",
    "Detallado Garantías",
    true,
    "Imprimir",
    {{"optinsuf", "Insuficientes"}, {"opttodas", "Todas"}},
    0,
    {{"Operación", 2},
     {"Emisor", 4},
     {"Instrumento", 5},
     {"Puesto", 3},
     {"Garantía", 6, "###,##0.00"},
     {"Periodicidad", 7},
     {"Tasa", 8, "####0.00"},
     {"Rend/Val", 9, "####0.00"},
     {"Días Ven", 10},
     {"Días Acu", 11, "#####"},
     {"Días Pro", 12},
     {"Transado Gar", 13, "###,##0.00"},
     {"Monto Oper", 14, "###,##0.00"}},
    "DETALLEGAR.CSV",
    "num_ope,nemo_pue,nemo_emi,nemo_ins,facial_gar,perio,tasa,rend/val,d/ven,d/acu,d/pro,transado_gar,monto_ope",
    {{2},
     {3},
     {4},
     {5},
     {6, CampoArchivo::Monto},
     {7},
     {8, CampoArchivo::Porcentaje},
     {9, CampoArchivo::Porcentaje},
     {10},
     {11},
     {12},
     {13, CampoArchivo::Monto},
     {14, CampoArchivo::Monto}}};

}  // namespace regarpue_cpp

REGARPUE::REGARPUE(QWidget* padre) : InformeGarantias(regarpue_cpp::kDiseno, padre) { Cargue(); }

// The export flag is ignored, so the statement is the same for either value.
QString REGARPUE::Sentencia(bool) const { return InformesGarantias::PorPuestoYOpcion(*this, QStringLiteral("sp_repo_detgar")); }
