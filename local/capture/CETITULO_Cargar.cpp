// The header checks, the load of an operation with its typed titles or lines, and the balance
// still to type.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <utility>
#include <vector>

#include "foundation/CERUTINA_Servicios.h"
#include "foundation/Funciones_Varias.h"
#include "foundation/Funciones_Varias_Controles.h"
#include "foundation/ModUtil_Controles.h"
#include "foundation/ModUtil_Formatos.h"
#include "foundation/ModUtil_FormatosVisuales.h"
#include "foundation/ModUtil_Literales.h"
#include "foundation/ModUtil_Parametros.h"
#include "foundation/ModUtil_Sesion.h"
#include "foundation/ModUtil_Teclas.h"
#include "local/capture/CETITULO.h"
#include "local/capture/GlobalesTitulos.h"
#include "picklists/ConVal_Escoja.h"
#include "picklists/EtiquetaClic.h"
#include "platform/ui/Cuadricula.h"
#include "platform/ui/EventosFoco.h"
#include "platform/ui/FiltroTeclas.h"
#include "platform/ui/Mensajes.h"

using ModUtil::EncierreEnComillas;
using ModUtil::NumeroDecimal;

namespace cetitulo_cargar_cpp {

const QString kBolsa = QStringLiteral("KTL");

bool HayFilaDe(const QString& sql) {
  ModUtil::EjecuteSql(sql);
  const bool hay = Funciones_Varias::HayFila();
  ModUtil::CanceleResultados();
  return hay;
}

void Avise(const QString& texto) {
  plataforma::Beep();
  plataforma::MsgBox(texto, plataforma::vbQuestion, CETITULO::kSentoria);
}

// "20270121" -> "21/01/2027"; empty for an empty or blank column.
QString FechaPantalla(const QString& registro) {
  const QString r = registro.trimmed();
  if (r.size() != 8) return QString();
  return r.mid(6, 2) + QLatin1Char('/') + r.mid(4, 2) + QLatin1Char('/') + r.left(4);
}

int Entero(const QString& texto) { return texto.trimmed().toInt(); }

// The number without its leading zeros, as coupon-line mode shows it.
QString DigitosSimples(const QString& numero) {
  const QString t = numero.trimmed();
  return t.isEmpty() ? t : QString::number(t.toLongLong());
}

void Habilite(std::initializer_list<QWidget*> controles, bool habilitado) {
  for (QWidget* w : controles) w->setEnabled(habilitado);
}

}  // namespace cetitulo_cargar_cpp

void CETITULO::ConecteEncabezado() {
  using plataforma::InstaleFiltroTeclas;
  for (QLineEdit* c : {VENDEDOR, NEM_EMI})
    InstaleFiltroTeclas(c, [c](int& t) {
      if (t == 13 && !c->text().isEmpty()) return Funciones_Varias::AvanceConEnter(c, t);
      CERUTINA::FiltreTeclaLetra(t);
    });
  InstaleFiltroTeclas(SUCURSAL, [this](int& t) {
    if (t == 13 && !SUCURSAL->text().isEmpty() && !VENDEDOR->text().isEmpty()) {
      cetitulo_cargar_cpp::Habilite({NUM_MOV, Label6}, true);
      return Funciones_Varias::AvanceConEnter(SUCURSAL, t);
    }
    CERUTINA::FiltreTeclaLetra(t);
  });
  InstaleFiltroTeclas(NUM_MOV, [this](int& t) {
    if (t == 13) return Funciones_Varias::AvanceConEnter(NUM_MOV, t);
    ModUtil::AD(NUM_MOV, t, 0);
  });
  for (QLineEdit* c : {VENDEDOR, SUCURSAL, NEM_EMI}) plataforma::InstaleEntrada(c, [c] { ModUtil::Sel(c); });
  plataforma::InstaleEntrada(NUM_MOV, [this] { EntreNumero(); });
  plataforma::InstaleSalida(VENDEDOR, [this] { SalgaVendedor(); });
  plataforma::InstaleSalida(SUCURSAL, [this] { SalgaSucursal(); });
  plataforma::InstaleSalida(NEM_EMI, [this] { SalgaEmisor(); });
  plataforma::InstaleSalida(NUM_MOV, [this] { CargueNumero(); });
  DEP_VEN->alClic = [this] {
    if (!DEP_VEN->isEnabled()) return;
    ConVal::EscojaDepositante(*VENDEDOR, *SUCURSAL, false);
    gDepositanteTitulos = VENDEDOR->text();
    if (!VENDEDOR->text().isEmpty()) SUCURSAL->setFocus();
  };
  SUCUR->alClic = [this] {
    if (!SUCUR->isEnabled()) return;
    ConVal::EscojaDepositante(*VENDEDOR, *SUCURSAL, false);
    gSucursalTitulos = SUCURSAL->text();
    if (VENDEDOR->text().isEmpty() || SUCURSAL->text().isEmpty()) return;
    cetitulo_cargar_cpp::Habilite({NUM_MOV, Label6}, true);
    NUM_MOV->setFocus();
  };
  Label2->alClic = [this] {
    if (!Label2->isEnabled()) return;
    NEM_EMI->clear();
    ConVal::EscojaEmisorLocal(*NEM_EMI);
    gDepositanteTitulos = NEM_EMI->text();
    if (NEM_EMI->text().isEmpty()) return;
    cetitulo_cargar_cpp::Habilite({NUM_MOV, Label6}, true);
    NUM_MOV->setFocus();
  };
  connect(PUESTO, &QRadioButton::clicked, this, [this] { PUESTO_Click(); });
  connect(EMISOR, &QRadioButton::clicked, this, [this] { EMISOR_Click(); });
}

void CETITULO::SalgaVendedor() {
  if (VENDEDOR->text().isEmpty()) return;
  VENDEDOR->setText(VENDEDOR->text().toUpper());
  if (!cetitulo_cargar_cpp::HayFilaDe(QStringLiteral("select nem_dep from marbo..CEDEPOSI where nem_dep  = ") +
                 EncierreEnComillas(VENDEDOR->text()))) {
    plataforma::Beep();
    plataforma::MsgBox(QStringLiteral(" Depositante no Existe !"));
    VENDEDOR->clear();
    SUCURSAL->clear();
    return;
  }
  gDepositanteTitulos = VENDEDOR->text();
  SUCURSAL->setText(VENDEDOR->text());
}

void CETITULO::SalgaSucursal() {
  if (VENDEDOR->text().isEmpty() || SUCURSAL->text().isEmpty()) return;
  SUCURSAL->setText(SUCURSAL->text().toUpper());
  if (!cetitulo_cargar_cpp::HayFilaDe(QStringLiteral("select nem_dep from marbo..CEDEPOSI where nem_dep  = ") +
                 EncierreEnComillas(VENDEDOR->text()) + QStringLiteral(" and nem_suc = ") +
                 EncierreEnComillas(SUCURSAL->text()))) {
    plataforma::Beep();
    plataforma::MsgBox(QStringLiteral(" Sucursal no Corresponde al Depositante !"));
    SUCURSAL->clear();
    cetitulo_cargar_cpp::Habilite({NUM_MOV, Label6}, false);
    return;
  }
  gSucursalTitulos = SUCURSAL->text();
  cetitulo_cargar_cpp::Habilite({NUM_MOV, Label6}, true);
}

void CETITULO::SalgaEmisor() {
  if (NEM_EMI->text().isEmpty()) return;
  NEM_EMI->setText(NEM_EMI->text().toUpper());
  if (!cetitulo_cargar_cpp::HayFilaDe(QStringLiteral("select nem_emi from marbo..CEMISORE where nem_emi = ") +
                 EncierreEnComillas(NEM_EMI->text()))) {
    plataforma::Beep();
    plataforma::MsgBox(QStringLiteral(" Emisor no Existe !"));
    NEM_EMI->clear();
    return;
  }
  gDepositanteTitulos = NEM_EMI->text();
  cetitulo_cargar_cpp::Habilite({NUM_MOV, Label6}, true);
  NUM_MOV->setFocus();
}

void CETITULO::PUESTO_Click() {
  if (tipoEmpresa_ != QLatin1String("BOLSA")) return;
  EMISOR_Click();  // the common clearing
  cetitulo_cargar_cpp::Habilite({DEP_VEN, SUCUR, VENDEDOR, SUCURSAL}, true);
  cetitulo_cargar_cpp::Habilite({Label2, NEM_EMI}, false);
  VENDEDOR->setFocus();
}

void CETITULO::EMISOR_Click() {
  if (tipoEmpresa_ != QLatin1String("BOLSA")) return;
  for (auto* c : {PRINCIPAL, CUPON, AMORT}) c->Limpie();
  gDepositanteTitulos.clear();
  gSucursalTitulos.clear();
  for (QLineEdit* c : {NUM_MOV, NEM_EMI, VENDEDOR, SUCURSAL}) c->clear();
  cetitulo_cargar_cpp::Habilite({NUM_MOV, Label6}, false);
  if (PUESTO->isChecked()) return;
  cetitulo_cargar_cpp::Habilite({DEP_VEN, SUCUR, VENDEDOR, SUCURSAL}, false);
  cetitulo_cargar_cpp::Habilite({Label2, NEM_EMI}, true);
  NEM_EMI->setFocus();
}

void CETITULO::EntreNumero() {
  ModUtil::Sel(NUM_MOV);
  if (!NUM_MOV->text().trimmed().isEmpty()) LimpiePantalla();
}

void CETITULO::CargueNumero() {
  for (auto* c : {PRINCIPAL, CUPON, AMORT}) c->Limpie();
  TitulosDeLaEmision = false;
  calendario_.AmortizadoPrevio = {};  // a new operation pays on no earlier title's amortisations
  if (!NUM_MOV->text().trimmed().isEmpty()) {
    CargaRechazada = false;
    Porcentaje->clear();
    CargueOperacion();
    if (!CargaRechazada) {
      if (ModoTitulos())
        CargueTitulos();
      else
        CargueLineasCupon();
      TitulosDeLaEmision = TitulosGenerados();
      if (TitulosDeLaEmision)
        for (QPushButton* b : {Titulos, Titucupones, BORRA_TODO}) b->setEnabled(false);
    }
  }
  CambioPendiente = FilaCambio = 0;
}

bool CETITULO::TitulosGenerados() {
  return cetitulo_cargar_cpp::HayFilaDe(QStringLiteral(" select a.nem_ins from marbo..CEOPENDI a, marbo..CEINSVAL b where num_ope = ") +
                   EncierreEnComillas(NUM_MOV->text()) +
                   QStringLiteral(" and a.nem_emi = b.nem_emi and a.nem_ins = b.nem_ins and b.gen_tit = 'S'"));
}

void CETITULO::AviseTitulosGenerados() { cetitulo_cargar_cpp::Avise(kTitulosGenerados); }

// Aceptar before an operation is loaded has nothing to save: the first header box still empty
// is named and gets the cursor.
bool CETITULO::ReviseEncabezado() {
  if (PRINCIPAL->CantidadFilas() > 0) return true;
  std::vector<std::pair<QLineEdit*, QString>> requeridas;
  if (EMISOR->isChecked())
    requeridas = {{NEM_EMI, QStringLiteral(" Debe de Digitar el Emisor")}};
  else
    requeridas = {{VENDEDOR, QStringLiteral(" Debe de Digitar el Vendedor")},
                  {SUCURSAL, QStringLiteral(" Debe de Digitar la Sucursal")}};
  requeridas.emplace_back(NUM_MOV, QStringLiteral(" Debe de Digitar el Número de Operación"));
  for (const auto& [caja, aviso] : requeridas)
    if (Vacia(caja->text())) {
      cetitulo_cargar_cpp::Avise(aviso);
      EnfoquePrimero({caja});
      return false;
    }
  return true;
}

bool CETITULO::RechaceCarga(const QString& texto) {
  cetitulo_cargar_cpp::Avise(texto);
  CargaRechazada = true;
  NUM_MOV->clear();
  return false;
}

// Columns of the operation query, counted from 1.
namespace cetitulo_cargar_cpp {
enum ColumnaOperacion {
  oNumOpe = 1, oPueVen, oSucVen, oNemEmi, oNemIns, oFecVen, oValFa, oDesTit, oMonIns, oEstOpe, oSalPen, oFecOpe,
  oTasFac, oPerio, oIndMer, oFecInt, oPueCom, oSucCom, oNemAva, oPrecio, oFecPla, oCusSal, oSubSal, oGarRec, oDiaRec,
  oIndPaq, oIndFlu, oIndAmo, oIndCap, oIndTit, oIndPre, oIndFec, oForPuja, oNemLug, oFecEmi
};
}  // namespace cetitulo_cargar_cpp

void CETITULO::CargueOperacion() {
  NUM_MOV->setText(NUM_MOV->text().trimmed().rightJustified(12, QLatin1Char('0')));
  ModUtil::EjecuteSql(
      QStringLiteral("select p.num_ope, p.pue_ven, p.suc_ven, e.nem_emi, i.nem_ins, convert(char(8),p.fec_ven,112), "
                     "p.val_fa, p.des_tit, i.mon_ins, p.est_ope, p.sal_pen, convert(char(8),p.fec_ope,112), "
                     "p.tas_fac, p.perio, p.ind_mer, convert(char(8),p.fec_int,112), p.pue_com, p.suc_com, "
                     "p.nem_ava, p.precio, convert(char(8),p.fec_pla,112), p.cus_sal, p.sub_sal, p.gar_rec, "
                     "p.dia_rec, p.ind_paq, p.ind_flu, p.ind_amo, i.ind_cap, i.ind_tit, i.ind_pre, i.ind_fec, "
                     "i.for_puja, p.nem_lug, convert(char(8),p.fec_emi,112)"
                     " from marbo..CEOPENDI p, marbo..CEINSTRU i, marbo..CEMISORE e"
                     " where p.nem_ins = i.nem_ins and p.nem_emi = e.nem_emi and p.num_ope = ") +
      EncierreEnComillas(NUM_MOV->text()) + QStringLiteral(" and p.est_ope = '000' and p.ind_fue = '3'"));
  QStringList fila;
  if (Funciones_Varias::HayFila())
    for (int c = cetitulo_cargar_cpp::oNumOpe; c <= cetitulo_cargar_cpp::oFecEmi; ++c) fila << Funciones_Varias::DevuelvaColumna(c);
  ModUtil::CanceleResultados();
  if (fila.isEmpty()) {
    RechaceCarga(QStringLiteral(" Operación No se encuentra pendiente "));
    return;
  }
  auto col = [&fila](int c) { return fila.value(c - 1).trimmed(); };
  const QString empresa = ModUtil::DevuelvaParametro("t");
  const QString pueVen = col(cetitulo_cargar_cpp::oPueVen);
  if (empresa != cetitulo_cargar_cpp::kBolsa && tipoEmpresa_ != QLatin1String("EMISO") && pueVen != empresa) {
    RechaceCarga(QStringLiteral(" Operación No pertenece a su Depositante ó Sucursal"));
    return;
  }
  if (empresa == cetitulo_cargar_cpp::kBolsa && PUESTO->isChecked() && pueVen != VENDEDOR->text().trimmed()) {
    RechaceCarga(QStringLiteral(" Operación No pertenece a su Depositante ó Sucursal !"));
    return;
  }
  if (empresa == cetitulo_cargar_cpp::kBolsa && EMISOR->isChecked() && col(cetitulo_cargar_cpp::oNemEmi) != NEM_EMI->text().trimmed()) {
    RechaceCarga(QStringLiteral(" Operación No pertenece al Emisor ") + gDepositanteTitulos + QStringLiteral(" !"));
    return;
  }
  if (col(cetitulo_cargar_cpp::oIndMer) == QLatin1String("S") && EMISOR->isChecked()) {
    RechaceCarga(QStringLiteral(" Operación Pertenece a Mercado Secundario !"));
    return;
  }
  MuestreOperacion(fila);
}

void CETITULO::MuestreOperacion(const QStringList& fila) {
  auto col = [&fila](int c) { return fila.value(c - 1).trimmed(); };
  auto fechaOBase = [&col](int c) {
    const QString f = cetitulo_cargar_cpp::FechaPantalla(col(c));
    return f.isEmpty() ? QStringLiteral("01/01/1900") : f;
  };
  VENDEDOR->setText(col(cetitulo_cargar_cpp::oPueVen));
  SUCURSAL->setText(col(cetitulo_cargar_cpp::oSucVen));
  NEM_EMI->setText(col(cetitulo_cargar_cpp::oNemEmi));
  NEM_INS->setText(col(cetitulo_cargar_cpp::oNemIns));
  pue_com = col(cetitulo_cargar_cpp::oPueCom), suc_com = col(cetitulo_cargar_cpp::oSucCom), nem_ava = col(cetitulo_cargar_cpp::oNemAva);
  precio = Mascara(col(cetitulo_cargar_cpp::oPrecio), "#######0.00");
  fec_pla = fechaOBase(cetitulo_cargar_cpp::oFecPla), fec_emi = fechaOBase(cetitulo_cargar_cpp::oFecEmi);
  mon_ins = col(cetitulo_cargar_cpp::oMonIns);
  cus_sal = col(cetitulo_cargar_cpp::oCusSal), sub_sal = col(cetitulo_cargar_cpp::oSubSal), dia_rec = col(cetitulo_cargar_cpp::oDiaRec);
  gar_rec = Numero(col(cetitulo_cargar_cpp::oGarRec));
  ind_paq = col(cetitulo_cargar_cpp::oIndPaq), ind_flu = col(cetitulo_cargar_cpp::oIndFlu), ind_amo = col(cetitulo_cargar_cpp::oIndAmo);
  ind_cap = col(cetitulo_cargar_cpp::oIndCap), ind_tit = col(cetitulo_cargar_cpp::oIndTit), ind_pre = col(cetitulo_cargar_cpp::oIndPre), ind_fec = col(cetitulo_cargar_cpp::oIndFec);
  for_puja = col(cetitulo_cargar_cpp::oForPuja), nem_lug = col(cetitulo_cargar_cpp::oNemLug), des_tit = col(cetitulo_cargar_cpp::oDesTit);
  perio = cetitulo_cargar_cpp::Entero(col(cetitulo_cargar_cpp::oPerio));
  // Title numbers show their twelve digits in titles mode; coupon lines keep plain digits.
  PRINCIPAL->FijeFormatoColumna(kNumTit, ModoTitulos() ? ModUtil::Formato(QStringLiteral("000000000000"))
                                                       : plataforma::FormatoVisual{});
  AMORT->setEnabled(ind_amo == QLatin1String("S"));
  if (perio == 0 || ind_cap == QLatin1String("S")) {
    CUPON->setEnabled(false);
    if (ind_fec == QLatin1String("T") || (ind_fec == QLatin1String("S") && perio == 0)) ind_fec = QStringLiteral("V");
  } else {
    CUPON->setEnabled(true);
  }
  if (des_tit == QLatin1String("01")) COMPRA->setChecked(true);
  else if (des_tit == QLatin1String("02")) MARBO->setChecked(true);
  else if (des_tit == QLatin1String("03")) VENDE->setChecked(true);
  const QString empresa = ModUtil::DevuelvaParametro("t");
  if (tipoEmpresa_ == QLatin1String("EMISO") && NEM_EMI->text() != empresa) {
    RechaceCarga(QStringLiteral(" Operación No pertenece al Emisor ") + empresa + QStringLiteral(" !"));
    return;
  }
  if (!col(cetitulo_cargar_cpp::oSucVen).isEmpty()) {
    fec_ven = cetitulo_cargar_cpp::FechaPantalla(col(cetitulo_cargar_cpp::oFecVen));
    fec_int = cetitulo_cargar_cpp::FechaPantalla(col(cetitulo_cargar_cpp::oFecInt));
  } else {
    fec_ven.clear(), fec_int.clear();
  }
  FEC_VEN->setText(fec_ven);
  FechaPeriodo = fec_int;
  VAL_FA->setText(Mascara(col(cetitulo_cargar_cpp::oValFa), "###,###,###.00"));
  tas_fac = Mascara(col(cetitulo_cargar_cpp::oTasFac), "##0.0000");
  if (ind_pre == QLatin1String("S") && Porcentaje->text().isEmpty()) {
    ModUtil::EjecuteSql(QStringLiteral("select nem_ava from marbo..CEOPENDI where num_ope = ") +
                        EncierreEnComillas(NUM_MOV->text()));
    if (Funciones_Varias::HayFila()) Porcentaje->setText(Funciones_Varias::DevuelvaColumna(1));
    ModUtil::CanceleResultados();
    SalgaPorcentaje();
  }
}

// Columns of the titles and lines query, counted from 1.
namespace cetitulo_cargar_cpp {
enum ColumnaTitulos {
  tConOpe = 1, tCanTit, tValFa, tTitDig, tNumTit, tConse, tFecVen, tDetitu, tIndExe, tIndExi, tCusEnt, tSubEnt,
  tCodCta, tCodSub, tNumCup, tIndExiLinea
};

QString ConsultaTitulos(const QString& numero, bool lineas) {
  const QString cero = QStringLiteral("convert(int,substring(e.%1,1,6))+convert(int,substring(e.%1,7,6)) = 0");
  return QStringLiteral("select p.con_ope, p.can_tit, p.val_fa, p.tit_dig, e.num_tit, e.conse, "
                        "convert(char(10),e.fec_ven,103), d.num_ope, p.ind_exe, p.ind_exi, p.cus_ent, p.sub_ent, "
                        "p.cod_cta, p.cod_sub") +
         (lineas ? QStringLiteral(", e.num_cup, e.ind_exi") : QString()) +
         QStringLiteral(" from marbo..CEOPEDEN p left join marbo..CETITULO e on e.num_ope = p.num_ope"
                        " and e.con_ope = p.con_ope") +
         (lineas ? QString() : QStringLiteral(" and ") + cero.arg(QStringLiteral("num_cup"))) + QStringLiteral(" and ") +
         cero.arg(QStringLiteral("num_amo")) +
         QStringLiteral(" left join marbo..CEDETITU d on d.num_ope = p.num_ope where p.num_ope = ") +
         EncierreEnComillas(numero) + QStringLiteral(" order by p.con_ope, e.conse");
}
}  // namespace cetitulo_cargar_cpp

namespace cetitulo_cargar_cpp {
std::string Utf8(const QString& texto) { return texto.toStdString(); }
}  // namespace cetitulo_cargar_cpp

// Rows of PRINCIPAL gathered and added at once: a denomination may hold thousands of titles.
void CETITULO::CargueTitulos() {
  for (auto* c : {PRINCIPAL, CUPON, AMORT}) c->Limpie();
  std::vector<plataforma::ModeloCuadricula::Fila> filas;
  QString valorLeido, valor;
  const std::string tasa = cetitulo_cargar_cpp::Utf8(tas_fac), periodo = std::to_string(perio), vence = cetitulo_cargar_cpp::Utf8(fec_ven);
  ModUtil::EjecuteSql(cetitulo_cargar_cpp::ConsultaTitulos(NUM_MOV->text(), false));
  while (Funciones_Varias::HayFila()) {
    QStringList fila;
    for (int c = cetitulo_cargar_cpp::tConOpe; c <= cetitulo_cargar_cpp::tCodSub; ++c) fila << Funciones_Varias::DevuelvaColumna(c).trimmed();
    auto col = [&fila](int c) { return cetitulo_cargar_cpp::Utf8(fila.value(c - 1)); };
    if (fila.value(cetitulo_cargar_cpp::tValFa - 1) != valorLeido) {
      valorLeido = fila.value(cetitulo_cargar_cpp::tValFa - 1);
      valor = Mascara(valorLeido, "########0.00");
    }
    grabado = Numero(fila.value(cetitulo_cargar_cpp::tDetitu - 1)) > 0 ? 1 : 0;
    const int titDig = cetitulo_cargar_cpp::Entero(fila.value(cetitulo_cargar_cpp::tTitDig - 1)), conse = cetitulo_cargar_cpp::Entero(fila.value(cetitulo_cargar_cpp::tConse - 1));
    const int faltan = cetitulo_cargar_cpp::Entero(fila.value(cetitulo_cargar_cpp::tCanTit - 1)) - titDig;
    // A row still to type: no number, sequence or recorded number.
    const auto vacias = [&](int cuantas) {
      for (int i = 0; i < cuantas; ++i)
        filas.push_back({"", cetitulo_cargar_cpp::Utf8(valor), vence, tasa, periodo, col(cetitulo_cargar_cpp::tConOpe), "", col(cetitulo_cargar_cpp::tIndExe), col(cetitulo_cargar_cpp::tIndExi),
                         col(cetitulo_cargar_cpp::tCusEnt), col(cetitulo_cargar_cpp::tSubEnt), col(cetitulo_cargar_cpp::tCodCta), col(cetitulo_cargar_cpp::tCodSub), ""});
    };
    if (titDig > 0 && !fila.value(cetitulo_cargar_cpp::tConse - 1).isEmpty() && conse <= titDig) {
      const std::string numero = cetitulo_cargar_cpp::Utf8(fila.value(cetitulo_cargar_cpp::tNumTit - 1).rightJustified(12, QLatin1Char('0')));
      filas.push_back({numero, cetitulo_cargar_cpp::Utf8(valor), col(cetitulo_cargar_cpp::tFecVen), tasa, periodo, col(cetitulo_cargar_cpp::tConOpe), col(cetitulo_cargar_cpp::tConse), col(cetitulo_cargar_cpp::tIndExe),
                       col(cetitulo_cargar_cpp::tIndExi), col(cetitulo_cargar_cpp::tCusEnt), col(cetitulo_cargar_cpp::tSubEnt), col(cetitulo_cargar_cpp::tCodCta), col(cetitulo_cargar_cpp::tCodSub), numero});
      if (conse == titDig) vacias(faltan);
    } else {
      vacias(faltan);
    }
  }
  ModUtil::CanceleResultados();
  PRINCIPAL->AgregueFilas(std::move(filas));
  PRINCIPAL->setEnabled(PRINCIPAL->CantidadFilas() > 0);
  if (PRINCIPAL->CantidadFilas() > 0) PRINCIPAL->FijeFilaActual(0, kNumTit);
}

void CETITULO::CargueLineasCupon() {
  PRINCIPAL->Limpie();
  CUPON->Limpie();
  ModUtil::EjecuteSql(cetitulo_cargar_cpp::ConsultaTitulos(NUM_MOV->text(), true));
  while (Funciones_Varias::HayFila()) {
    QStringList fila;
    for (int c = cetitulo_cargar_cpp::tConOpe; c <= cetitulo_cargar_cpp::tIndExiLinea; ++c) fila << Funciones_Varias::DevuelvaColumna(c);
    auto col = [&fila](int c) { return fila.value(c - 1).trimmed(); };
    grabado = Numero(col(cetitulo_cargar_cpp::tDetitu)) > 0 ? 1 : 0;
    const int titDig = cetitulo_cargar_cpp::Entero(col(cetitulo_cargar_cpp::tTitDig));
    const bool tipeada = titDig > 0 && !col(cetitulo_cargar_cpp::tConse).isEmpty() && cetitulo_cargar_cpp::Entero(col(cetitulo_cargar_cpp::tConse)) <= titDig;
    const QString valor = Mascara(col(cetitulo_cargar_cpp::tValFa), "########0.00");
    PRINCIPAL->AgregueFila({tipeada ? cetitulo_cargar_cpp::DigitosSimples(col(cetitulo_cargar_cpp::tNumTit)) : QString(), QString(), QString(), QString(),
                            QString(), col(cetitulo_cargar_cpp::tConOpe), tipeada ? col(cetitulo_cargar_cpp::tConse) : QString(), col(cetitulo_cargar_cpp::tIndExe), col(cetitulo_cargar_cpp::tIndExi),
                            col(cetitulo_cargar_cpp::tCusEnt), col(cetitulo_cargar_cpp::tSubEnt), col(cetitulo_cargar_cpp::tCodCta), col(cetitulo_cargar_cpp::tCodSub), QString()});
    if (tipeada)
      CUPON->AgregueFila({cetitulo_cargar_cpp::DigitosSimples(col(cetitulo_cargar_cpp::tNumCup)), valor, col(cetitulo_cargar_cpp::tFecVen), col(cetitulo_cargar_cpp::tIndExiLinea)});
    else
      CUPON->AgregueFila({QString(), valor, fec_ven, QString()});
  }
  ModUtil::CanceleResultados();
  const int filas = PRINCIPAL->CantidadFilas();
  PRINCIPAL->setEnabled(filas > 0);
  CUPON->setEnabled(filas > 0);
  if (filas == 0) return;
  // Row 1 as the screen always did, kept within a grid of one row.
  const int fila = std::min(1, filas - 1);
  PRINCIPAL->FijeFilaActual(fila, 1);
  CUPON->FijeFilaActual(fila, 1);
}

void CETITULO::MuestreSaldo() {
  ModUtil::EjecuteSql(QStringLiteral("execute marbo..sp_Calcula_Saldo ") + EncierreEnComillas(NUM_MOV->text()) +
                      QLatin1Char(',') + EncierreEnComillas(ind_tit) + QLatin1Char(',') + EncierreEnComillas(ind_amo) +
                      QLatin1Char(',') + EncierreEnComillas(for_puja) + QLatin1Char(',') +
                      EncierreEnComillas(ind_flu));
  if (!Funciones_Varias::HayFila()) return;
  const NumeroDecimal saldo = Numero(Funciones_Varias::DevuelvaColumna(1));
  ModUtil::CanceleResultados();
  if (saldo.EsCero()) {
    LimpiePantalla();
    return;
  }
  plataforma::MsgBox(QStringLiteral(" Operación queda con saldo pendiente de: ") +
                     ModUtil::FormateeConMascara(saldo, QStringLiteral("###,###,###,###,##0.00")));
}
