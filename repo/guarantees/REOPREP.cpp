/*
 * Describes the settlement and coverage screen for InformeGarantias and supplies the parts that
 * differ from its sibling screens: the test that the day's revaluation has ended, the statement
 * text and the server clock. Grid and file share one list of result positions, so both texts in
 * Sentencia must return fifteen columns in the order that kDiseno numbers. LeaHora and
 * PuedeConsultar each send a statement of their own, read one row and cancel the results before
 * going on. The two option buttons come from kDiseno, and Sentencia reads their state at the
 * moment it is asked.
 */
#include "repo/guarantees/REOPREP.h"

#include <QPlainTextEdit>
#include <QRadioButton>

#include "foundation/Funciones_Varias.h"
#include "foundation/ModUtil_Literales.h"
#include "foundation/ModUtil_Sesion.h"
#include "platform/ui/Mensajes.h"

namespace reoprep_cpp {

// kDiseno keeps the address of this list, so it must live as long as the design does.
const ListaCodigos kEntidades = ListaEntidades("Seleccione Entidad");

// The numbers in columnas and campos are positions in the select list, counted from 1, not places
// on the screen: "Fecha Operación" is the second grid column but reads result column 5. Adding or
// moving a selected column therefore means renumbering both lists. Positions 6 and 7 differ by
// purpose: in the grid 6 is monto_ope and 7 the revalued amount, while the export text swaps them
// so that campos 6 and 7 follow the order of encabezado.
const DisenoInformeGarantias kDiseno{
    .nombre = "REOPREP",
    .titulo = "Liquidación y Ajuste de Garantías",
    .marcoOpciones = "Considerar",
    .opciones = {{"opSoloLlamadas", "Sólo recompras con deteriorio"}, {"opTodasRecompras", "Todas las recompras"}},
    .columnas = {{"Operación", 1},
                 {"Fecha Operación", 5},
                 {"Fecha Pacto", 2},
                 {"Aportes a Hoy", 4, "###,##0.00"},
                 {"Aportes a 1 día", 12, "###,##0.00"},
                 {"Transado Original", 6, "###,##0.00"},
                 {"Valorado a Hoy", 7, "###,##0.00"},
                 {"Deterioro Acumulado", 3, "###,##0.00"},
                 {"Garantía Margen", 13, "####0.00"},
                 {"Mon Liq", 11},
                 {"Entidad", 9},
                 {"Mejora/Deterioro", 14, "#,##0.00"},
                 {"% Mejora/Deterioro", 15, "#,##0.00"}},
    .archivo = "LIQUID_GAR.CSV",
    .encabezado = "num_ope,fec_ope,fec_pla,monto_liq_hoy,monto_cob_hoy,monto_dia1,valor_transado_actualizado,monto_ope,"
                  "nom_entidad,nemo_entidad,cons,mone_liq, garan_margen,MontoDeterioro, PorcentajeDeterioro",
    // The consecutive and the currency code as text, not amounts. The shorter patterns of the
    // last three write as the long one: two decimals, no separators.
    .campos = {{1},
               {5},
               {2},
               {3, CampoArchivo::Monto},
               {4, CampoArchivo::Monto},
               {12, CampoArchivo::Monto},
               {6, CampoArchivo::Monto},
               {7, CampoArchivo::Monto},
               {8, CampoArchivo::SinComas},
               {9, CampoArchivo::SinComas},
               {10, CampoArchivo::Monto},  // the consecutive and the currency code as amounts: 1 and "01" read 1.00
               {11, CampoArchivo::Monto},
               {13, CampoArchivo::Monto},
               {14, CampoArchivo::Monto},
               {15, CampoArchivo::Monto}},
    .lista = &kEntidades,
    .opcionesVacian = false,
    .comaFinal = true};

// Both dates are reduced to eight digits, YYYYMMDD, so the time of day is ignored and a mark left
// yesterday does not count. The day is the server's, not the workstation's.
const QString kMarca = QStringLiteral(
    "Select COUNT(*)  from bursatil..GEBITACO where sistema = 'ZUB' and cod_pro='REVALGAR' and "
    "convert(char(8),fecha,112)=convert(char(8),getdate(),112) and datos='[Fin][Valoracion Recompras]'");

}  // namespace reoprep_cpp

// opciones follows the order of kDiseno.opciones, so swapping the entries there would swap the
// meaning of the two buttons here. txtHora has to exist before LeaHora writes to it.
REOPREP::REOPREP(QWidget* padre) : InformeGarantias(reoprep_cpp::kDiseno, padre) {
  opSoloLlamadas = opciones[0];
  opTodasRecompras = opciones[1];
  txtHora = new QPlainTextEdit(this);
  txtHora->setObjectName(QStringLiteral("txtHora"));
  txtHora->setReadOnly(true);
  txtHora->setFixedHeight(txtHora->fontMetrics().lineSpacing() * 3);
  AgregueAlCuerpo(txtHora);
  LeaHora();
  Cargue();
  opSoloLlamadas->setChecked(true);
}

// A reading without a row leaves the caption with no time after it, instead of keeping an older
// one.
void REOPREP::LeaHora() {
  ModUtil::EjecuteSql(QStringLiteral(" select convert(char(10),getdate(),103),convert(char(26),getdate(),9)"));
  const QString hora = Funciones_Varias::HayFila() ? Funciones_Varias::DevuelvaColumna(2) : QString();
  ModUtil::CanceleResultados();
  txtHora->setPlainText(QStringLiteral("Fecha: \r\n ") + hora);
}

// A count that is missing or not a number reads as 0 and refuses the query just as a real 0 does.
bool REOPREP::PuedeConsultar() {
  ModUtil::EjecuteSql(reoprep_cpp::kMarca);
  const bool marcada = Funciones_Varias::HayFila() && Funciones_Varias::DevuelvaColumna(1).trimmed().toInt() > 0;
  // Cancelled before the message box opens, so no result stays pending on the connection while the
  // user reads it.
  ModUtil::CanceleResultados();
  if (!marcada)
    plataforma::MsgBox(QStringLiteral("La información consultada no está disponible.") + QString(48, QLatin1Char(' ')) +
                       QStringLiteral("Favor consultar posteriormente."));
  return marcada;
}

// The export leaves the day amounts null where the grid shows 0, and has the revalued and the
// traded amounts the other way round.
QString REOPREP::Sentencia(bool exportacion) const {
  // The alias a means a different table in each branch: MSGAROPE when every repurchase is wanted,
  // RECONMON otherwise. The entity view is e in the first and b in the second.
  const bool todas = opTodasRecompras->isChecked();
  QString sql;
  if (todas) {
    sql = exportacion
              ? QStringLiteral("select a.num_ope, convert(char(10),a.fec_pla,103), monto_liq_hoy, monto_cob_hoy, "
                               "convert(char(10),a.fec_ope,103), isnull(valor_transado_actualizado,0), "
                               "isnull(monto_ope,0), e.nom_dep, a.nemo_pue, a.cons, a.mone_liq, monto_dia1, garan_mar, "
                               "a.monto_fal, a.por_descubierto ")
              : QStringLiteral("select a.num_ope, convert(char(10),a.fec_pla,103), isnull(monto_liq_hoy,0), "
                               "isnull(monto_cob_hoy,0), convert(char(10),a.fec_ope,103), "
                               "isnull(monto_ope,0),isnull(valor_transado_actualizado,0),  e.nom_dep, a.nemo_pue, a.cons, "
                               "a.mone_liq, isnull(monto_dia1,0), garan_mar, isnull(a.monto_fal,0), a.por_descubierto ");
    // The left join keeps operations that have no row in RECONMON; their day amounts come back
    // null, which the grid text turns into 0. VEPREMER gives no column and acts as a filter: an
    // operation stays only if its issuer, instrument and series have a row on the latest fec_vec.
    sql += QStringLiteral(
        " from    bursatil..MSGAROPE a LEFT JOIN bursatil..RECONMON  b on a.num_ope = b.num_ope, estandar..VEPREMER x, "
        "marbo..vwCEDEPOSI e  where   a.cons = 1 and     a.nemo_emi = x.nemo_emi and     a.nemo_ins = x.nemo_ins and "
        "    a.serie    = x.serie  and a.nemo_pue = e.nem_dep and convert(char(8),x.fec_vec,112) =  (select "
        "convert(char(8),max(fec_vec), 112) from estandar..VEPREMER)");
  } else {
    sql = exportacion
              ? QStringLiteral("select a.num_ope, convert(char(10),c.fec_pla,103), monto_liq_hoy, monto_cob_hoy, "
                               "convert(char(10),c.fec_ope,103), isnull(valor_transado_actualizado,0), "
                               "isnull(monto_ope,0), b.nom_dep, a.nemo_pue, c.cons, c.mone_liq, monto_dia1, garan_mar,  "
                               "c.monto_fal, c.por_descubierto ")
              : QStringLiteral("select a.num_ope, convert(char(10),c.fec_pla,103), isnull(monto_liq_hoy,0), "
                               "isnull(monto_cob_hoy,0), convert(char(10),c.fec_ope,103), "
                               "isnull(monto_ope,0),isnull(valor_transado_actualizado,0),  b.nom_dep, a.nemo_pue, c.cons, "
                               "c.mone_liq, isnull(monto_dia1,0), garan_mar, isnull(c.monto_fal,0), c.por_descubierto ");
    // Here RECONMON is joined by equality, so an operation without a row in it drops out. That is
    // the whole test for the impaired ones; no amount is compared.
    sql += QStringLiteral(
        " from bursatil..RECONMON a, marbo..vwCEDEPOSI b, bursatil..MSGAROPE c WHERE a.num_ope = c.num_ope and "
        "a.nemo_pue = b.nem_dep and c.cons = 1");
  }
  // The alias must match the from clause chosen above, or the server would reject the statement.
  if (Unpuesto->isChecked())
    sql += (todas ? QStringLiteral(" and  e.nem_dep = ") : QStringLiteral(" and  b.nem_dep = ")) +
           ModUtil::EncierreEnComillas(CodigoPuesto());
  // Both branches have nemo_pue under the alias a, so one ordering serves the two.
  return sql + QStringLiteral(" order by a.nemo_pue");
}
