/*
 * Sets out one report as constant data and passes it to InformeGarantias, adding only the first
 * load and the query text.
 */
#include "repo/guarantees/RELISGAR.h"

#include "foundation/ModUtil_Literales.h"
#include "repo/guarantees/InformesGarantias.h"

namespace relisgar_cpp {

// Field 5, nom_ope, is in the file but not on the grid. It goes out as SinComas because a comma
// inside it would shift the fields after it.
const DisenoInformeGarantias kDiseno{
    "RELISGAR",
    "Garantías Insuficientes",
    true,
    "Imprimir",
    {{"optinsuf", "Insuficientes"}, {"opttodas", "Todas"}},
    0,
    {{"Operación", 1},
     {"% Garantía", 2, "####0.00"},
     {"Monto Operación", 3, "###,##0.00"},
     {"Monto Garantía", 4, "###,##0.00"},
     {"Monto Insuficiente", 8, "###,##0.00"},
     {"Moneda Garantía", 9},
     {"Moneda Recompra", 7},
     {"Puesto", 6}},
    "GAR_INSUFIC.CSV",
    "num_ope,por_gar,monto_ope,val_tran,nom_ope,nemo_pue,mone_liq,monto_fal,cod_mone",
    {{1},
     {2, CampoArchivo::Porcentaje},
     {3, CampoArchivo::Monto},
     {4, CampoArchivo::Monto},
     {5, CampoArchivo::SinComas},
     {6},
     {7},
     {8, CampoArchivo::Monto},
     {9}}};

}  // namespace relisgar_cpp

// Cargue is called here because a virtual call made in the base constructor would not reach this
// class's Sentencia.
RELISGAR::RELISGAR(QWidget* padre) : InformeGarantias(relisgar_cpp::kDiseno, padre) { Cargue(); }

QString RELISGAR::Sentencia(bool) const { return InformesGarantias::PorPuestoYOpcion(*this, QStringLiteral("sp_repo_gar")); }
