/*
 * Feeds the report frame with one layout table and one select on the guarantee rows whose for_pago
 * is 'P'. The frame asks Sentencia for the screen's or the file's version, and the column numbers
 * of the table pick the results apart by position.
 */
#include "repo/guarantees/LIOPEPLA.h"

#include <QRadioButton>

#include "foundation/ModUtil_Literales.h"

namespace liopepla_cpp {

// Column numbers follow the select order in Sentencia: cons comes last there, hence 10 although it
// is shown second. The base keeps a reference to this table, so it must outlive the screens.
const DisenoInformeGarantias kDiseno{
    "LIOPEPLA",
    "Aportes de Margen para Op. a Plazo",
    true,
    nullptr,
    {},
    0,
    {{"Operación", 1},
     {"Consecutivo", 10},
     {"Emisor", 2},
     {"Instrumento", 3},
     {"Serie", 4},
     {"Fecha Plazo", 5},
     {"Valor Facial", 6, "###,##0.00"},
     {"Monto Valorado", 7, "###,##0.00"},
     {"Moneda", 9},
     {"Puesto", 8}},
    "APORTES.CSV",
    "Contrato,Consecutivo,Emisor,Instrumento,Serie, Plazo,Facial,Transado,Puesto,Moneda",
    {{1}, {10}, {2}, {3}, {4}, {5}, {6, CampoArchivo::Monto}, {7, CampoArchivo::Monto}, {8}, {9}},
    true};

}  // namespace liopepla_cpp

// Cargue runs here because virtual calls reach this class's Sentencia only once the base is built.
LIOPEPLA::LIOPEPLA(QWidget* padre) : InformeGarantias(liopepla_cpp::kDiseno, padre) { Cargue(); }

// A missing issue reads 'N/A' for one broker on the screen, a blank for all brokers and in
// the file.
QString LIOPEPLA::Sentencia(bool exportacion) const {
  const bool uno = Unpuesto->isChecked();
  const QString nulo = uno && !exportacion ? QStringLiteral("'N/A'") : QStringLiteral("' '");
  QString sql = QStringLiteral(" select num_ope, isnull(nemo_emi,") + nulo + QStringLiteral("), isnull(nemo_ins,") + nulo +
                QStringLiteral("), isnull(serie,") + nulo +
                QStringLiteral("), convert(char(10),fec_pla,103), val_fa, val_tran, pue_com, case when mone_liq = '01' then "
                               "'COLONES' else 'DOLARES' end as 'mone_liq', cons from bursatil..MSGAROPE where for_pago = 'P'");
  if (uno) sql += QStringLiteral(" and pue_com = ") + ModUtil::EncierreEnComillas(CodigoPuesto());
  return sql + QStringLiteral(" order by num_ope, cons");
}
