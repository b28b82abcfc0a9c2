#include "local/movements/SeleccionEntregas.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QRadioButton>

#include "foundation/CERUTINA_Servicios.h"
#include "foundation/Funciones_Varias.h"
#include "foundation/Funciones_Varias_Controles.h"
#include "foundation/ModUtil_Controles.h"
#include "foundation/ModUtil_Literales.h"
#include "foundation/ModUtil_Parametros.h"
#include "foundation/ModUtil_Sesion.h"
#include "foundation/ModUtil_Teclas.h"
#include "local/capture/ControlesCaptura.h"
#include "local/capture/GlobalesTitulos.h"
#include "picklists/ConVal_Escoja.h"
#include "picklists/EtiquetaClic.h"
#include "platform/ui/EventosFoco.h"
#include "platform/ui/FiltroTeclas.h"
#include "platform/ui/Mensajes.h"

using ControlesCaptura::Caja;
using ControlesCaptura::Casilla;
using ControlesCaptura::Marco;
using ControlesCaptura::Opcion;
using ModUtil::EncierreEnComillas;

namespace seleccion_entregas_cpp {

constexpr int kLargoNumero = 12;

void Desmarque(QRadioButton* o) {
  o->setAutoExclusive(false);
  o->setChecked(false);
  o->setAutoExclusive(true);
}

bool HayFilaDe(const QString& sql) {
  ModUtil::EjecuteSql(sql);
  const bool hay = Funciones_Varias::HayFila();
  ModUtil::CanceleResultados();
  return hay;
}

void Abra(std::initializer_list<QWidget*> controles, bool abierto) {
  for (QWidget* w : controles) w->setEnabled(abierto);
}

}  // namespace seleccion_entregas_cpp

SeleccionEntregas::SeleccionEntregas(const AjustesSeleccion& ajustes, QWidget* padre)
    : QWidget(padre), ajustes_(ajustes), tipo_(ModUtil::DevuelvaParametro("i")) {
  Construya();
  InstaleEventos();
}

void SeleccionEntregas::Construya() {
  auto* g = new QGridLayout(this);
  g->setContentsMargins(0, 0, 0, 0);
  lblDep_Venta = new QGroupBox(QStringLiteral("Datos Principales"), this);
  lblDep_Venta->setObjectName(QStringLiteral("lblDep_Venta"));
  auto* datos = new QGridLayout(lblDep_Venta);
  opDep = new QRadioButton(QStringLiteral("Depositante"), lblDep_Venta);
  opDep->setObjectName(QStringLiteral("opDep"));
  opEmi = new QRadioButton(QStringLiteral("Emisor"), lblDep_Venta);
  opEmi->setObjectName(QStringLiteral("opEmi"));
  lblDepositante = new EtiquetaClic(QStringLiteral("Depositante"), lblDep_Venta);
  lblDepositante->setObjectName(QStringLiteral("lblDepositante"));
  lblSucursal = new EtiquetaClic(QStringLiteral("Sucursal"), lblDep_Venta);
  lblSucursal->setObjectName(QStringLiteral("lblSucursal"));
  lblEmisor = new EtiquetaClic(QStringLiteral("Emisor"), lblDep_Venta);
  lblEmisor->setObjectName(QStringLiteral("lblEmisor"));
  txtDep_Vendedor = Caja(lblDep_Venta, "txtDep_Vendedor", 5);
  txtSuc_Venta = Caja(lblDep_Venta, "txtSuc_Venta", 5);
  txtNm_Emisor = Caja(lblDep_Venta, "txtNm_Emisor", 5);
  datos->addWidget(opDep, 0, 0);
  datos->addWidget(opEmi, 0, 2);
  datos->addWidget(lblDepositante, 1, 0), datos->addWidget(txtDep_Vendedor, 1, 1);
  datos->addWidget(lblSucursal, 1, 2), datos->addWidget(txtSuc_Venta, 1, 3);
  datos->addWidget(lblEmisor, 2, 0), datos->addWidget(txtNm_Emisor, 2, 1);
  g->addWidget(lblDep_Venta, 0, 0, 1, 2);

  QGroupBox* mercado = Marco(this, ajustes_.marcoMercado, "Mercado");
  ckMP = Casilla(mercado, "ckMP", "M. Primario");
  ckMS = Casilla(mercado, "ckMS", "M. Secundario");
  g->addWidget(mercado, 1, 0);
  QGroupBox* operacion = Marco(this, ajustes_.marcoOperacion, ajustes_.textoOperacion);
  if (ajustes_.todasComoCasilla) {
    ckTodas = Casilla(operacion, "ckTodas", "Todas las Operaciones");
  } else {
    opTodas = Opcion(operacion, "opTodas", "Todas las Operaciones");
    opSola = Opcion(operacion, "opSola", "Solo esta Operación");
  }
  txtNum_Operacion = Caja(operacion, ajustes_.cajaOperacion, seleccion_entregas_cpp::kLargoNumero);
  operacion->layout()->addWidget(txtNum_Operacion);
  g->addWidget(operacion, 1, 1);
  if (ajustes_.conTitulo) {
    QGroupBox* titulo = Marco(this, ajustes_.marcoTitulo, "Número del Título");
    txtNum_Titulo = Caja(titulo, "txtNum_Titulo", seleccion_entregas_cpp::kLargoNumero);
    titulo->layout()->addWidget(txtNum_Titulo);
    g->addWidget(titulo, 2, 0, 1, 2);
  }
  // The options of the two frames are exclusive within their own frame only.
  opDep->setChecked(true);
  txtNm_Emisor->setEnabled(false);
}

void SeleccionEntregas::InstaleEventos() {
  using plataforma::InstaleFiltroTeclas;
  for (QWidget* c : findChildren<QWidget*>())
    if (qobject_cast<QCheckBox*>(c) || qobject_cast<QRadioButton*>(c))
      InstaleFiltroTeclas(c, [c](int& t) { Funciones_Varias::AvanceConEnter(c, t); });
  InstaleFiltroTeclas(txtDep_Vendedor, [this](int& t) {
    if (t == 13) {
      t = 0;
      return EnterEnDepositante();
    }
    CERUTINA::FiltreTeclaLetra(t);
    ModUtil::FiltreTeclaCodigo(t);
  });
  for (QLineEdit* c : {txtSuc_Venta, txtNm_Emisor})
    InstaleFiltroTeclas(c, [c](int& t) {
      if (t == 13) return Funciones_Varias::AvanceConEnter(c, t);
      CERUTINA::FiltreTeclaLetra(t);
      ModUtil::FiltreTeclaCodigo(t);
    });
  for (QLineEdit* numero : {txtNum_Operacion, txtNum_Titulo}) {
    if (!numero) continue;
    InstaleFiltroTeclas(numero, [numero](int& t) {
      if (t == 13) return Funciones_Varias::AvanceConEnter(numero, t);
      ModUtil::AD(numero, t, 0);
    });
    if (ajustes_.tabAlCompletar)
      connect(numero, &QLineEdit::textEdited, this, [numero] {
        if (numero->text().size() == seleccion_entregas_cpp::kLargoNumero) CERUTINA::EnvieTeclas(QStringLiteral("{TAB}"));
      });
    plataforma::InstaleSalida(numero, [this, numero] { SalgaNumero(numero); });
  }
  for (QLineEdit* c : findChildren<QLineEdit*>()) plataforma::InstaleEntrada(c, [c] { ModUtil::Sel(c); });
  plataforma::InstaleSalida(txtDep_Vendedor, [this] { SalgaDepositante(); });
  plataforma::InstaleEntrada(txtSuc_Venta, [this] {
    if (ajustes_.sucursalFijaGlobal) gDepositanteTitulos = txtDep_Vendedor->text().trimmed();
    if (ajustes_.sucursalRevisaDepositante) SalgaDepositante();
    ModUtil::Sel(txtSuc_Venta);
  });
  plataforma::InstaleSalida(txtSuc_Venta, [this] { SalgaSucursal(); });
  plataforma::InstaleSalida(txtNm_Emisor, [this] { SalgaEmisor(); });
  for (EtiquetaClic* e : {lblDepositante, lblSucursal})
    e->alClic = [this, e] {
      if (e->isEnabled()) ConVal::EscojaDepositante(*txtDep_Vendedor, *txtSuc_Venta, false);
    };
  lblEmisor->alClic = [this] {
    if (!lblEmisor->isEnabled()) return;
    txtNm_Emisor->clear();
    ConVal::EscojaEmisorLocal(*txtNm_Emisor);
  };
  connect(opDep, &QRadioButton::clicked, this, [this] { ElijaDepositante(); });
  connect(opEmi, &QRadioButton::clicked, this, [this] { ElijaEmisor(); });
  if (opTodas) {
    connect(opTodas, &QRadioButton::clicked, this, [this] {
      if (ajustes_.todasVaciaNumero) txtNum_Operacion->clear();
    });
    if (ajustes_.todasConNumeroEligeSola)
      plataforma::InstaleEntrada(opTodas, [this] {
        if (!txtNum_Operacion->text().isEmpty()) opSola->setChecked(true);
      });
  }
  if (ckTodas) connect(ckTodas, &QCheckBox::clicked, this, [this](bool marcada) { MarqueTodas(marcada); });
}

void SeleccionEntregas::Avise(const QString& texto) {
  plataforma::Beep();
  plataforma::MsgBox(texto, plataforma::vbQuestion, ajustes_.tituloCampos);
}

void SeleccionEntregas::EnterEnDepositante() {
  CERUTINA::EnvieTeclas(QStringLiteral("{TAB}"));
  if (!txtDep_Vendedor->text().trimmed().isEmpty()) txtSuc_Venta->setText(txtDep_Vendedor->text());
  CERUTINA::EnvieTeclas(QStringLiteral("{TAB}"));
}

bool SeleccionEntregas::DepositanteInscrito() {
  txtDep_Vendedor->setText(txtDep_Vendedor->text().toUpper());
  const QString codigo = txtDep_Vendedor->text();
  if (codigo.trimmed().isEmpty()) return true;
  if (seleccion_entregas_cpp::HayFilaDe(QStringLiteral("select distinct nem_dep from marbo..CEDEPOSI where nem_dep = ") +
                EncierreEnComillas(codigo)))
    return true;
  Avise(QStringLiteral(" Depositante Vendedor  ") + codigo + QStringLiteral("  no esta inscrito "));
  return false;
}

void SeleccionEntregas::SalgaDepositante() {
  if (txtDep_Vendedor->text().trimmed().isEmpty()) return;
  if (!DepositanteInscrito()) {
    txtDep_Vendedor->clear();
    if (!ajustes_.sucursalRevisaDepositante) txtSuc_Venta->clear();
    txtDep_Vendedor->setFocus();
    return;
  }
  txtSuc_Venta->setText(txtDep_Vendedor->text());
  ModUtil::Sel(txtSuc_Venta);
}

void SeleccionEntregas::SalgaSucursal() {
  txtSuc_Venta->setText(txtSuc_Venta->text().toUpper());
  const QString dep = txtDep_Vendedor->text().trimmed(), suc = txtSuc_Venta->text().trimmed();
  if (dep.isEmpty() || suc.isEmpty()) return;
  if (seleccion_entregas_cpp::HayFilaDe(QStringLiteral("select nem_dep from marbo..CEDEPOSI where nem_dep = ") + EncierreEnComillas(dep) +
                QStringLiteral(" and nem_suc = ") + EncierreEnComillas(suc)))
    return;
  Avise(QStringLiteral(" Depositante Vendedor ") + dep + QStringLiteral("  no tiene inscrito a la Sucursal ") + suc);
  txtSuc_Venta->clear();
  txtSuc_Venta->setFocus();
}

void SeleccionEntregas::SalgaEmisor() {
  txtNm_Emisor->setText(txtNm_Emisor->text().toUpper());
  const QString emisor = txtNm_Emisor->text().trimmed();
  if (emisor.isEmpty()) return;
  if (seleccion_entregas_cpp::HayFilaDe(QStringLiteral("select nem_emi from marbo..CEMISORE where nem_emi = ") + EncierreEnComillas(emisor)))
    return;
  Avise(QStringLiteral(" El Emisor ") + emisor + QStringLiteral(" no se encuentra registrado en el Sistema"));
  txtNm_Emisor->clear();
  txtNm_Emisor->setFocus();
}

void SeleccionEntregas::SalgaNumero(QLineEdit* caja) {
  if (caja->text().isEmpty()) return;
  caja->setText(caja->text().rightJustified(seleccion_entregas_cpp::kLargoNumero, QLatin1Char('0')));
  if (caja != txtNum_Operacion) return;
  if (opSola) opSola->setChecked(true);
  if (ajustes_.numeroBuscaGenerados &&
      seleccion_entregas_cpp::HayFilaDe(QStringLiteral("select a.nem_ins from marbo..CEOPENDI a, marbo..CEINSVAL b where num_ope = ") +
                EncierreEnComillas(caja->text()) +
                QStringLiteral(" and a.nem_emi = b.nem_emi and a.nem_ins = b.nem_ins and b.gen_tit = 'S'"))) {
    plataforma::Beep();
    plataforma::MsgBox(QStringLiteral(" No puede eliminar títulos y cupones digitados en esta operación, ya que son "
                                      "generados automáticamente"),
                       plataforma::vbQuestion, ajustes_.tituloCampos);
    caja->clear();
    caja->setFocus();
  }
}

void SeleccionEntregas::ElijaDepositante() {
  opDep->setChecked(true);
  txtNm_Emisor->clear();
  seleccion_entregas_cpp::Abra({txtNm_Emisor, lblEmisor}, false);
  seleccion_entregas_cpp::Abra({lblDepositante, lblSucursal, txtDep_Vendedor, txtSuc_Venta}, true);
  txtDep_Vendedor->setFocus();
  ckMP->setChecked(ajustes_.depositanteMarcaMercados);
  ckMS->setChecked(ajustes_.depositanteMarcaMercados);
  seleccion_entregas_cpp::Abra({ckMP, ckMS}, true);
}

void SeleccionEntregas::ElijaEmisor() {
  opEmi->setChecked(true);
  seleccion_entregas_cpp::Abra({lblEmisor, txtNm_Emisor}, true);
  seleccion_entregas_cpp::Abra({lblDepositante, lblSucursal, txtDep_Vendedor, txtSuc_Venta}, false);
  txtDep_Vendedor->clear();
  txtSuc_Venta->clear();
  // An issuer works in the primary market only.
  ckMP->setChecked(true);
  ckMS->setChecked(false);
  seleccion_entregas_cpp::Abra({ckMP, ckMS}, false);
}

void SeleccionEntregas::MarqueTodas(bool marcada) {
  if (marcada) {
    plataforma::Beep();
    txtNum_Operacion->clear();
  }
  txtNum_Operacion->setEnabled(!marcada);
}

void SeleccionEntregas::AjusteTipoEmpresa() {
  const QString empresa = ModUtil::DevuelvaParametro("t");
  if (tipo_ == QLatin1String("EMISO")) {
    opEmi->setChecked(true);
    opEmi->setEnabled(false);
    seleccion_entregas_cpp::Abra({lblEmisor, txtNm_Emisor}, false);
    txtNm_Emisor->setText(empresa);
    ckMS->setChecked(false);
    ckMP->setChecked(true);
    seleccion_entregas_cpp::Abra({ckMS, ckMP}, false);
    seleccion_entregas_cpp::Desmarque(opDep);
    opDep->setEnabled(false);
  } else if (tipo_ == QLatin1String("PUEST")) {
    seleccion_entregas_cpp::Desmarque(opEmi);
    seleccion_entregas_cpp::Abra({opEmi, opDep, lblEmisor, txtNm_Emisor, lblDepositante, lblSucursal}, false);
    txtNm_Emisor->clear();
    txtDep_Vendedor->setText(empresa);
    txtSuc_Venta->setText(ModUtil::DevuelvaParametro("e"));
    seleccion_entregas_cpp::Abra({txtDep_Vendedor, txtSuc_Venta}, false);
    ckMP->setChecked(true), ckMS->setChecked(true);
    seleccion_entregas_cpp::Abra({ckMP, ckMS}, true);
  } else if (tipo_ == QLatin1String("BOLSA")) {
    seleccion_entregas_cpp::Abra({lblEmisor, txtNm_Emisor}, false);
    txtNm_Emisor->clear();
    ckMP->setChecked(true), ckMS->setChecked(true);
    seleccion_entregas_cpp::Abra({ckMP, ckMS}, true);
  }
  if (opTodas) {
    opTodas->setChecked(true);
    if (ajustes_.todasVaciaNumero) txtNum_Operacion->clear();
  }
}

void SeleccionEntregas::Limpie() {
  if (opTodas) seleccion_entregas_cpp::Desmarque(opTodas), seleccion_entregas_cpp::Desmarque(opSola);
  if (ckTodas) ckTodas->setChecked(false), txtNum_Operacion->setEnabled(true);
  ckMP->setChecked(false), ckMS->setChecked(false);
  seleccion_entregas_cpp::Abra({ckMP, ckMS, lblDepositante, lblSucursal, txtDep_Vendedor, txtSuc_Venta}, true);
  txtDep_Vendedor->clear(), txtSuc_Venta->clear();
  txtNm_Emisor->setEnabled(false), txtNm_Emisor->clear();
  txtNum_Operacion->clear();
  if (txtNum_Titulo) txtNum_Titulo->clear();
  opDep->setChecked(true);
  AjusteTipoEmpresa();
}

bool SeleccionEntregas::Todas() const { return opTodas ? opTodas->isChecked() : ckTodas->isChecked(); }

CriteriosEntrega SeleccionEntregas::Criterios() const {
  CriteriosEntrega c;
  c.porEmisor = opEmi->isChecked();
  c.depositante = txtDep_Vendedor->text().trimmed();
  c.sucursal = txtSuc_Venta->text().trimmed();
  c.emisor = txtNm_Emisor->text().trimmed();
  if (ckMP->isChecked() != ckMS->isChecked()) c.mercado = ckMP->isChecked() ? QStringLiteral("P") : QStringLiteral("S");
  if (opSola && opSola->isChecked()) c.operacion = txtNum_Operacion->text();
  if (txtNum_Titulo) c.titulo = txtNum_Titulo->text();
  return c;
}
