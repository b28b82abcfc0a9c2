/*
 * Lists repurchase operations by joining their first guarantee row to the guarantor records of the
 * custody view. Sentencia adds the caller's restriction and the filter conditions to a fixed join,
 * and EntregueFila returns the operation and the account of the chosen row.
 */
#include "repo/guarantees/MSHLPGAR.h"

#include "picklists/GlobalesListas.h"
#include "platform/ui/Cuadricula.h"
#include "repo/guarantees/RestriccionLlamador.h"

namespace mshlpgar_cpp {

// Grid positions from 0; they must follow the order of the titles and of the select.
enum Columna { kOperacion = 0, kPuesto = 1, kSucursal = 2, kCuenta = 5 };

DisenoAyuda Diseno() {
  DisenoAyuda d{"MSHLPGAR",
                "Lista de Garantías de Operaciones de Recompra",
                "",
                "",
                "",
                {"Operación", "Puesto", "Sucursal", "Monto Operación", "% Garantía", "Cuenta"},
                {{"txtOperacion", "num_ope", FiltroAyuda::Contiene, FiltroAyuda::Digitos, 10},
                 {"txtnem_dep", "nemo_pue", FiltroAyuda::Contiene},
                 {"txtnem_suc", "nemo_sucur", FiltroAyuda::Contiene}},
                {&gOperacionAyuda}};
  d.columnaSiguienteFila = 2;
  d.conLimpiar = true;
  d.llenaAlCambiar = true;
  d.formatos = {nullptr, nullptr, nullptr, "###,##0.00", "####0.00"};
  d.columnasFiltros = {kOperacion, kPuesto, kSucursal};
  return d;
}

const DisenoAyuda kDiseno = Diseno();

}  // namespace mshlpgar_cpp

MSHLPGAR::MSHLPGAR(QWidget* padre) : FormaAyuda(mshlpgar_cpp::kDiseno, padre) {}

QString MSHLPGAR::Sentencia() const {
  // The join can repeat an operation for several guarantor records; distinct merges the rows that
  // are equal in every column. The account shown is characters 9 to 14 of v.Cuenta.
  QString sql = QStringLiteral(
      "select distinct m.num_ope, m.nemo_pue, m.nemo_sucur, m.monto_ope, m.por_gar, substring(v.Cuenta,9,6) as 'Cuenta'"
      " from bursatil..MSGAROPE m, custodia..vwInformation_warranty v"
      " where m.num_ope = v.NumeroContratoHoy and m.cons = 1");
  sql += RestriccionLlamador::Condicion(QStringLiteral(" and nemo_pue = "), QStringLiteral(" and nemo_sucur = "));
  // The fixed where clause comes first, so each condition can simply be joined with "and".
  for (const QString& condicion : CondicionesFiltros()) sql += QStringLiteral(" and ") + condicion;
  return sql + QStringLiteral(" and v.Posicion = 'Garante' order by num_ope");
}

void MSHLPGAR::EntregueFila(int fila) {
  gOperacionAyuda = tabla->Texto(fila, mshlpgar_cpp::kOperacion);
  gCuentaAyuda = tabla->Texto(fila, mshlpgar_cpp::kCuenta);
}
