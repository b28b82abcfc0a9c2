/*
 * Fills two grids with the clients on either side of the current loan. DetallePrestamo calls
 * llena_grid at the first showing; it runs Sentencia once for 'C' and once for 'V' and turns each
 * result row into cells through the one Fila, so the select list and Fila must agree on the order
 * of columns.
 */
#include "lending/MEPRECLI.h"

#include <QLabel>
#include <QVBoxLayout>

#include "foundation/ControlesPantalla.h"
#include "foundation/Funciones_Varias.h"
#include "foundation/ModUtil_Formatos.h"
#include "platform/ui/Cuadricula.h"

namespace meprecli_cpp {

QStringList Fila() {
  // Result columns count from 1 and grid columns from 0, so the amount, result column 3, lands in
  // grid column 2, which Tabla aligns right.
  return {ModUtil::FormateeConMascara(Funciones_Varias::DevuelvaColumna(1).trimmed(), QStringLiteral("000000")),
          Funciones_Varias::DevuelvaColumna(2),
          ModUtil::FormateeConMascara(Funciones_Varias::DevuelvaColumna(3).trimmed(), QStringLiteral("###,###,##0.00"))};
}

plataforma::Cuadricula* Tabla(QWidget* padre, const char* nombre) {
  auto* t = CreeCuadricula(padre, nombre, {"Codigo", "Descripción", "Monto"});
  t->FijeAlineacionColumna(2, Qt::AlignRight | Qt::AlignVCenter);
  return t;
}

}  // namespace meprecli_cpp

MEPRECLI::MEPRECLI(QWidget* padre)
    : DetallePrestamo("MEPRECLI", "Clientes asignados al Préstamo de Valores", 4320, 6345, padre) {
  tabla = meprecli_cpp::Tabla(this, "tabla");
  tabla1 = meprecli_cpp::Tabla(this, "tabla1");
  auto* prestatario = new QLabel(QStringLiteral("Cliente(s) del Prestatario"), this);
  prestatario->setObjectName(QStringLiteral("lblnem_ins"));
  auto* prestamista = new QLabel(QStringLiteral("Cliente(s) del Prestamista"), this);
  prestamista->setObjectName(QStringLiteral("Label1"));
  columna_->addWidget(prestatario);
  columna_->addWidget(tabla, 1);
  columna_->addWidget(prestamista);
  columna_->addWidget(tabla1, 1);
}

// The client code holds the account (characters 1 to 3) and the sub-account (4 to 9) of the
// side's company and branch.
QString MEPRECLI::Sentencia(char lado) {
  // The side picks the pair of loan columns joined to the account table: pue_com and sucur_com for
  // 'C', nemo_pue and nemo_sucur otherwise. A client code 101000123 then looks for account 101 and
  // sub-account 000123.
  const bool prestatario = lado == 'C';
  return QStringLiteral("select b.cod_cli, c.des_cta, b.monto from estandar..MEPREOPE p, estandar..MEPRECLI b, "
                        "marbo..CECUENTA c where p.num_ope = b.num_ope and p.fec_ope = b.fec_ope and b.tip_par = '") +
         QLatin1Char(lado) +
         (prestatario ? QStringLiteral("' and p.pue_com = c.nem_dep and p.sucur_com = c.nem_suc")
                      : QStringLiteral("' and p.nemo_pue = c.nem_dep and p.nemo_sucur = c.nem_suc")) +
         QStringLiteral(" and substring(b.cod_cli,1,3) = c.cod_cta and substring(b.cod_cli,4,6) = c.cod_sub and ") +
         CondicionPrestamo(QStringLiteral("p."));
}

void MEPRECLI::llena_grid() {
  // Emptied first, because LleneConsulta only appends and a second call would double the rows.
  tabla->Limpie();
  LleneConsulta(*tabla, Sentencia('C'), meprecli_cpp::Fila);
  tabla1->Limpie();
  LleneConsulta(*tabla1, Sentencia('V'), meprecli_cpp::Fila);
}
