#include "local/capture/CEBOROPE.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>

#include "foundation/Funciones_Varias_Controles.h"
#include "foundation/ModUtil_Literales.h"
#include "foundation/ModUtil_Parametros.h"
#include "foundation/ModUtil_Transacciones.h"
#include "local/capture/ControlesCaptura.h"
#include "local/movements/SeleccionEntregas.h"
#include "platform/ui/FiltroTeclas.h"
#include "platform/ui/Mensajes.h"
#include "shell/CEACCESS.h"

using ModUtil::EncierreEnComillas;

namespace ceborope_cpp {

const QString kMarbo = QStringLiteral("MARBO");
const QString kSentoria = QStringLiteral("Sentoria");
const QString kBorrar = QStringLiteral("#CEBOROPE");

AjustesSeleccion Ajustes() {
  AjustesSeleccion a;
  a.todasComoCasilla = true;
  a.conTitulo = false;
  a.sucursalRevisaDepositante = true;
  a.numeroBuscaGenerados = true;
  a.tituloCampos = kSentoria;
  a.marcoMercado = "Frame3D3";
  a.marcoOperacion = "Frame3D1";
  a.textoOperacion = "Nº de Operación";
  a.cajaOperacion = "txtNum_Ope";
  return a;
}

void Pite(const QString& texto = QString(), const QString& titulo = QString(), int estilo = plataforma::vbQuestion) {
  plataforma::Beep();
  if (!texto.isEmpty()) plataforma::MsgBox(texto, estilo, titulo);
}

}  // namespace ceborope_cpp

CEBOROPE::CEBOROPE(QWidget* padre) : QWidget(padre) {
  setObjectName(QStringLiteral("CEBOROPE"));
  setWindowTitle(QStringLiteral("Borra Títulos y Cupones Digitados"));
  auto* g = new QGridLayout(this);
  Seleccion = new SeleccionEntregas(ceborope_cpp::Ajustes(), this);
  g->addWidget(Seleccion, 0, 0, 1, 3);
  CmdAceptar = ControlesCaptura::BotonConTab(this, "CmdAceptar", "aceptar", "Ejecutar");
  CmdReiniciar = ControlesCaptura::BotonConTab(this, "CmdReiniciar", "limpiar", "Limpiar la pantalla");
  CmdSalir = ControlesCaptura::BotonConTab(this, "CmdSalir", "salir", "Salir");
  g->addWidget(CmdAceptar, 1, 0), g->addWidget(CmdReiniciar, 1, 1), g->addWidget(CmdSalir, 1, 2);
  connect(CmdAceptar, &QPushButton::clicked, this, [this] { CmdAceptar_Click(); });
  connect(CmdReiniciar, &QPushButton::clicked, this, [this] { LimpiePantalla(); });
  connect(CmdSalir, &QPushButton::clicked, this, &QWidget::close);
  Seleccion->AjusteTipoEmpresa();
}

void CEBOROPE::LimpiePantalla() {
  Seleccion->Limpie();
  CmdAceptar->setEnabled(true);
  CmdReiniciar->setEnabled(true);
}

bool CEBOROPE::HayNumero() const { return Seleccion->txtNum_Operacion->text().toLongLong() > 0; }

bool CEBOROPE::Revise() {
  SeleccionEntregas& s = *Seleccion;
  if (HayNumero() && s.ckTodas->isChecked()) {
    ceborope_cpp::Pite(QStringLiteral("No puede borrar todas las operaciones y una especifica "), ceborope_cpp::kMarbo);
    return false;
  }
  if ((s.opEmi->isChecked() && s.txtNm_Emisor->text().trimmed().isEmpty()) ||
      (s.opDep->isChecked() &&
       (s.txtDep_Vendedor->text().trimmed().isEmpty() || s.txtSuc_Venta->text().trimmed().isEmpty())) ||
      (s.txtNum_Operacion->text().isEmpty() && !s.ckTodas->isChecked())) {
    ceborope_cpp::Pite();
    return false;
  }
  if (s.ckTodas->isChecked() && !s.txtNum_Operacion->text().isEmpty()) {
    ceborope_cpp::Pite(QStringLiteral("No debería marcar Todas las operaciones y digitar un número "), ceborope_cpp::kSentoria);
    s.txtNum_Operacion->clear();
    s.ckTodas->setChecked(false);
    s.txtNum_Operacion->setEnabled(true);
    s.txtNum_Operacion->setFocus();
    return false;
  }
  if (s.opEmi->isChecked() && s.ckMS->isChecked()) {
    ceborope_cpp::Pite(QStringLiteral(" Un emisor puede borrar títulos únicamente en M.P."), QString(), plataforma::vbOKOnly);
    return false;
  }
  const int r = plataforma::MsgBox(QStringLiteral("Esta seguro que desea BORRAR los Títulos y Cupones Digitados?"),
                                   plataforma::vbYesNo + plataforma::vbCritical + plataforma::vbDefaultButton2,
                                   QStringLiteral("Borrado Títulos"));
  if (r != plataforma::vbYes) {
    ceborope_cpp::Pite();
    return false;
  }
  if (!s.opDep->isChecked() && !s.opEmi->isChecked()) {
    ceborope_cpp::Pite(QStringLiteral("Debe indicar si es depositante o Emisor"), ceborope_cpp::kMarbo);
    return false;
  }
  return true;
}

QStringList CEBOROPE::Sentencias(const QString& mercado, bool conMercado) const {
  const SeleccionEntregas& s = *Seleccion;
  QString condiciones = QStringLiteral(
      "where convert(int, b.est_tit) = 0 and a.num_ope = c.num_ope and b.num_ope = c.num_ope and c.ind_fue = '3'");
  if (conMercado) condiciones += QStringLiteral(" and c.ind_mer = ") + EncierreEnComillas(mercado);
  if (s.opDep->isChecked())
    condiciones += QStringLiteral(" and a.pue_ven = ") + EncierreEnComillas(s.txtDep_Vendedor->text().trimmed()) +
                   QStringLiteral(" and a.suc_ven = ") + EncierreEnComillas(s.txtSuc_Venta->text().trimmed());
  else
    condiciones += QStringLiteral(" and a.nem_emi = ") + EncierreEnComillas(s.txtNm_Emisor->text().trimmed());
  if (HayNumero()) condiciones += QStringLiteral(" and a.num_ope = ") + EncierreEnComillas(s.txtNum_Operacion->text());
  const QString estas = QStringLiteral(" where num_ope in (select num_ope from ") + ceborope_cpp::kBorrar + QLatin1Char(')');
  return {QStringLiteral("select distinct a.num_ope into ") + ceborope_cpp::kBorrar +
              QStringLiteral(" from marbo..CEDETITU a, marbo..CETITULO b, marbo..CEOPENDI c ") + condiciones +
              QStringLiteral(" and not exists (select * from marbo..CEINSVAL g where g.nem_emi = c.nem_emi"
                             " and g.nem_ins = c.nem_ins and g.gen_tit = 'S')"),
          QStringLiteral("delete marbo..CEDETITU") + estas,
          QStringLiteral("update marbo..CEOPENDI set sal_pen = val_fa") + estas,
          QStringLiteral("update marbo..CEOPEDEN set tit_dig = '0000'") + estas,
          QStringLiteral("delete marbo..CETITULO") + estas + QStringLiteral(" and est_tit = '000'"),
          QStringLiteral("drop table ") + ceborope_cpp::kBorrar};
}

QString CEBOROPE::Bitacora(const QString& mercado, bool conMercado) const {
  const SeleccionEntregas& s = *Seleccion;
  auto literal = [](const QString& v) { return QLatin1Char('\'') + v + QLatin1Char('\''); };
  if (HayNumero()) return QStringLiteral("num_ope=") + literal(s.txtNum_Operacion->text());
  QString t = conMercado ? QStringLiteral(",mercado") + literal(mercado) : QString();
  if (s.opDep->isChecked())
    t += QStringLiteral(",pue_ven =") + literal(s.txtDep_Vendedor->text().trimmed()) + QStringLiteral(",suc_ven = ") +
         literal(s.txtSuc_Venta->text().trimmed());
  else
    t += QStringLiteral("nem_emi = ") + literal(s.txtNm_Emisor->text().trimmed());
  return t;
}

void CEBOROPE::CmdAceptar_Click() {
  if (!Revise()) return;
  const SeleccionEntregas& s = *Seleccion;
  const QString mercado = s.ckMP->isChecked()   ? QStringLiteral("P")
                          : s.ckMS->isChecked() ? QStringLiteral("S")
                                                : QStringLiteral(" ");
  const bool conMercado = !(s.ckMP->isChecked() && s.ckMS->isChecked());
  if (!ModUtil::EjecuteTodoONada(Sentencias(mercado, conMercado)).confirmado) return;
  CEACCESS::RegistreBitacora(ceborope_cpp::kMarbo, QStringLiteral("CEBOROPE"), ModUtil::DevuelvaParametro("u"),
                             Bitacora(mercado, conMercado));
  LimpiePantalla();
}
