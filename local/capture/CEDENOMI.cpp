#include "local/capture/CEDENOMI.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>

#include "foundation/CERUTINA.h"
#include "foundation/Funciones_Varias.h"
#include "foundation/ModUtil_Controles.h"
#include "foundation/ModUtil_Formatos.h"
#include "foundation/ModUtil_Literales.h"
#include "foundation/ModUtil_Parametros.h"
#include "foundation/ModUtil_Sesion.h"
#include "foundation/ModUtil_Transacciones.h"
#include "local/capture/CEMODPEN.h"
#include "local/capture/ControlesCaptura.h"
#include "local/capture/GlobalesTitulos.h"
#include "local/capture/ReglasOperacion.h"
#include "picklists/CICDCUSTOD.h"
#include "picklists/ConVal_Escoja.h"
#include "picklists/GlobalesListas.h"
#include "platform/ui/CajaMascara.h"
#include "platform/ui/Cuadricula.h"
#include "platform/ui/EjecutorModal.h"
#include "platform/ui/Mensajes.h"

using ModUtil::EncierreEnComillas;
using ModUtil::FormateeConMascara;
using ModUtil::NumeroDecimal;

namespace cedenomi_cpp {

const QString kCusli = QStringLiteral("CUSLI");

NumeroDecimal Valor(const QString& texto) { return ModUtil::LeaNumero(texto).value_or(NumeroDecimal()); }

void Avise(const QString& texto, bool pite = false, const QString& titulo = QStringLiteral("Sentoria")) {
  if (pite) plataforma::Beep();
  plataforma::MsgBox(texto, plataforma::vbQuestion, titulo);
}

// A line's share of the total: the quantity rounded to a whole number times the face value.
NumeroDecimal Producto(const QString& cantidad, const QString& valor) {
  return Valor(cantidad).Redondeado(0) * Valor(valor).Redondeado(2);
}


QLineEdit* Oculta(QWidget* padre, const char* nombre) {
  auto* c = new QLineEdit(padre);
  c->setObjectName(QLatin1String(nombre));
  c->hide();
  return c;
}

}  // namespace cedenomi_cpp

CEDENOMI::CEDENOMI(CEMODPEN& pantalla, QWidget* padre) : QDialog(padre ? padre : &pantalla), pantalla_(pantalla) {
  setObjectName(QStringLiteral("CEDENOMI"));
  setWindowTitle(QStringLiteral("Denominaciones por Título "));
  Construya();
  gLlamadorDenominaciones = QStringLiteral("CEDENOMI");
  if (!pantalla_.Tag.isEmpty()) return;
  ModUtil::CentreForma(this);
  CargueDenominaciones();
}

CEDENOMI::~CEDENOMI() { gLlamadorDenominaciones.clear(); }

void CEDENOMI::done(int resultado) {
  gLlamadorDenominaciones.clear();
  QDialog::done(resultado);
}

void CEDENOMI::Construya() {
  auto* g = new QGridLayout(this);
  oper2 = new plataforma::Cuadricula(this);
  oper2->setObjectName(QStringLiteral("oper2"));
  oper2->FijeColumnas(3);
  const char* titulosOper[] = {"No. Operación", "Fecha Operación", "Valor Facial Opera."};
  for (int c = 0; c < 3; ++c) oper2->FijeTituloColumna(c, QString::fromUtf8(titulosOper[c]));
  g->addWidget(oper2, 0, 0, 1, 4);
  auto* procedencia = new QGroupBox(QStringLiteral("Procedencia"), this);
  auto* p = new QHBoxLayout(procedencia);
  opKTL = new QRadioButton(QStringLiteral("Bolsa"), procedencia);
  opORV = new QRadioButton(QStringLiteral("ORV"), procedencia);
  opOtra = new QRadioButton(QStringLiteral("Otra"), procedencia);
  for (auto [o, n] : {std::pair{opKTL, "opKTL"}, {opORV, "opORV"}, {opOtra, "opOtra"}}) {
    o->setObjectName(QLatin1String(n));
    p->addWidget(o);
  }
  g->addWidget(procedencia, 1, 0, 1, 4);
  bene = new plataforma::Cuadricula(this);
  bene->setObjectName(QStringLiteral("bene"));
  bene->FijeColumnas(5);
  const char* titulos[] = {"Cant. Tit.", "Valor Facial", "Custodia", "Sub-Cust.", "Cuenta"};
  for (int c = 0; c < 5; ++c) bene->FijeTituloColumna(c, QString::fromUtf8(titulos[c]));
  bene->FijeEditable(true);
  bene->MuestreTodasLasColumnas();
  g->addWidget(bene, 2, 0, 1, 4);
  Label1 = new QLabel(QStringLiteral("Monto Digitado"), this);
  digitado = new QLabel(this);
  Label4 = new QLabel(QStringLiteral("Titulos"), this);
  Label2 = new QLabel(this);
  for (auto [l, n] : {std::pair{Label1, "Label1"}, {digitado, "digitado"}, {Label4, "Label4"}, {Label2, "Label2"}}) {
    l->setObjectName(QLatin1String(n));
  }
  g->addWidget(Label1, 3, 0), g->addWidget(digitado, 3, 1), g->addWidget(Label4, 3, 2), g->addWidget(Label2, 3, 3);
  auto* botones = new QHBoxLayout;
  Cmdacepta = ControlesCaptura::Boton(this, "Cmdacepta", "aceptar", "Aceptar las denominaciones");
  CmdRefrescar = ControlesCaptura::Boton(this, "CmdRefrescar", "refrescar", "Cargar de nuevo");
  Cmdreini = ControlesCaptura::Boton(this, "Cmdreini", "limpiar", "Empezar de nuevo");
  cmdborra_lin = ControlesCaptura::Boton(this, "cmdborra_lin", "borrar", "Borrar la línea actual");
  Cmdsalir = ControlesCaptura::Boton(this, "Cmdsalir", "salir", "Salir");
  for (auto* b : {Cmdacepta, CmdRefrescar, Cmdreini, cmdborra_lin, Cmdsalir}) botones->addWidget(b);
  g->addLayout(botones, 4, 0, 1, 4);
  tmpCustodia = cedenomi_cpp::Oculta(this, "tmpCustodia");
  tmpSubCustodia = cedenomi_cpp::Oculta(this, "tmpSubCustodia");
  txtDep = cedenomi_cpp::Oculta(this, "txtDep");
  txtSuc = cedenomi_cpp::Oculta(this, "txtSuc");
  txtCliente = cedenomi_cpp::Oculta(this, "txtCliente");

  connect(Cmdacepta, &QPushButton::clicked, this, [this] { Cmdacepta_Click(); });
  connect(CmdRefrescar, &QPushButton::clicked, this, [this] { CargueDenominaciones(); });
  connect(Cmdreini, &QPushButton::clicked, this, [this] { Cmdreini_Click(); });
  connect(cmdborra_lin, &QPushButton::clicked, this, [this] { cmdborra_lin_Click(); });
  connect(Cmdsalir, &QPushButton::clicked, this, [this] { Cmdsalir_Click(); });
  connect(bene, &plataforma::Cuadricula::CeldaCambio, this, [this](int f, int c) { CeldaCambio(f, c); });
  connect(bene, &plataforma::Cuadricula::TeclaCelda, this, [this](int f, int c, int& t) { TeclaCelda(f, c, t); });
  connect(bene, &plataforma::Cuadricula::DobleClicEn, this, [this](plataforma::ZonaCuadricula z, int f, int c) {
    if (z == plataforma::kZonaCelda) DobleClic(f, c);
  });
}

bool CEDENOMI::ModoAcciones() const { return pantalla_.Label11->text() != QLatin1String("Valor Facial:"); }

QString CEDENOMI::Numero() const { return gNumeroOperacionTitulos.trimmed().rightJustified(12, QLatin1Char('0')); }

// The operation's amount as the header shows it.
QString CEDENOMI::MontoOperacion() const {
  return ModoAcciones() ? FormateeConMascara(cedenomi_cpp::Valor(pantalla_.txtVal_Facial->text()), QStringLiteral("###,##0"))
                        : FormateeConMascara(gSaldoOperacionTitulos, QStringLiteral("##,###,###,###,##0.00"));
}

void CEDENOMI::AgregueLineaNueva() { bene->AgregueFila({QStringLiteral("0"), QString(), cedenomi_cpp::kCusli, cedenomi_cpp::kCusli, QString()}); }

void CEDENOMI::CargueDenominaciones() {
  total_ = NumeroDecimal();
  oper2->Limpie();
  bene->Limpie();
  (pantalla_.opKTL->isChecked() ? opKTL : pantalla_.opORV->isChecked() ? opORV : opOtra)->setChecked(true);
  const bool acciones = ModoAcciones();
  const bool conVencimiento = pantalla_.mskFec_Venc->Texto() != ReglasOperacion::kFechaVacia;
  ModUtil::EjecuteSql(QStringLiteral(" exec marbo..sp_CUST_denomin_op_pendientes ") + EncierreEnComillas(Numero()));
  int leidas = 0;
  while (Funciones_Varias::HayFila()) {
    ++leidas;
    auto col = [](int n) { return Funciones_Varias::DevuelvaColumna(n); };
    QString cantidad = FormateeConMascara(col(1).trimmed(), QStringLiteral("0000"));
    QString valor = col(2).trimmed();
    auto custodia = ReglasOperacion::TraduzcaLugar(col(5), col(6));
    QString cuenta = col(3) + col(4);
    if (cantidad.isEmpty() && valor.isEmpty()) {
      cantidad = QStringLiteral("1");
      valor = MontoOperacion();
      cuenta.clear();
      if ((pantalla_.opMARBO->isChecked() && !acciones && conVencimiento) || acciones)
        custodia = {cedenomi_cpp::kCusli, cedenomi_cpp::kCusli};
      guardadas_ = false;
    } else {
      guardadas_ = true;
      total_ += cedenomi_cpp::Producto(cantidad, valor);
    }
    bene->AgregueFila({cantidad, valor, custodia.custodia.trimmed(), custodia.subCustodia.trimmed(), cuenta.trimmed()});
  }
  Label1->setText(acciones ? QStringLiteral("Acciones Digitadas") : QStringLiteral("Monto Digitado"));
  Label4->setVisible(acciones);
  Label2->setVisible(acciones);
  Label2->setText(FormateeConMascara(cedenomi_cpp::Valor(pantalla_.txtSaldo->text()), QStringLiteral("###,##0")));
  oper2->AgregueFila({Numero(), gFechaOperacionTitulos, MontoOperacion()});
  if (leidas == 0) {
    AgregueLineaNueva();
    bene->FijeFilaActual(0, 0);
  }
  MuestreTotal();
}

void CEDENOMI::RecalculeTotal() {
  total_ = NumeroDecimal();
  for (int f = 0; f < bene->CantidadFilas(); ++f) total_ += cedenomi_cpp::Producto(bene->Texto(f, kCantidad), bene->Texto(f, kValor));
}

void CEDENOMI::MuestreTotal() {
  if (total_ > 0) digitado->setText(FormateeConMascara(total_, QStringLiteral("###,###,###,###,#00.00")));
}

void CEDENOMI::CeldaCambio(int fila, int columna) {
  if (enCambio_) return;
  enCambio_ = true;
  const struct Fin {
    bool& b;
    ~Fin() { b = false; }
  } fin{enCambio_};
  const QString texto = bene->Texto(fila, columna).trimmed();
  if (columna == kCantidad && cedenomi_cpp::Valor(texto).EsCero()) {
    cedenomi_cpp::Avise(QStringLiteral("Debe indicar la cantidad de títulos"), false, QStringLiteral("Quadris Sentoria"));
    bene->FijeFilaActual(fila, kCantidad);
  } else if (columna == kValor) {
    if (cedenomi_cpp::Valor(texto).EsCero()) {
      cedenomi_cpp::Avise(QStringLiteral("Debe indicar el Monto"));
      bene->FijeFilaActual(fila, kValor);
    } else {
      RecalculeTotal();
    }
  } else if (columna == kCustodia) {
    const QString condicion = QStringLiteral(" from marbo..CECUSTOD where ind_cus = 'S' and estado = 'A' and nem_cus = ") +
                              EncierreEnComillas(texto);
    ModUtil::EjecuteSql(QStringLiteral("select nem_cus") + condicion);
    const bool existe = Funciones_Varias::HayFila();
    ModUtil::CanceleResultados();
    if (!existe) {
      cedenomi_cpp::Avise(QStringLiteral("Custodia digitada no existe"));
      bene->FijeTexto(fila, kCustodia, QString());
      bene->FijeTexto(fila, kSubCustodia, QString());
      bene->FijeFilaActual(fila, kCustodia);
      return;
    }
    bene->FijeTexto(fila, kSubCustodia, ModUtil::DevuelvaValor(QStringLiteral("select sub_cus") + condicion).trimmed());
  } else if (columna == kCuenta) {
    const QString cuenta = FormateeConMascara(texto, QStringLiteral("000000"));
    bene->FijeTexto(fila, kCuenta, cuenta);
    ModUtil::EjecuteSql(QStringLiteral("select cuenta from marbo..CECUENTA where estado = 'A' and nem_dep = ") +
                        EncierreEnComillas(gDepositanteTitulos) + QStringLiteral(" and nem_suc = ") +
                        EncierreEnComillas(gSucursalTitulos) + QStringLiteral(" and cod_cta+cod_sub = ") +
                        EncierreEnComillas(cuenta.trimmed()));
    const bool existe = Funciones_Varias::HayFila();
    ModUtil::CanceleResultados();
    if (!existe) {
      cedenomi_cpp::Avise(QStringLiteral("Cuenta digitada no existe o se encuentra inactiva"));
      bene->FijeTexto(fila, kCuenta, QString());
      bene->FijeFilaActual(fila, kCuenta);
      return;
    }
  }
  MuestreTotal();
  if (total_ > cedenomi_cpp::Valor(MontoOperacion())) {
    cedenomi_cpp::Avise(QStringLiteral("La combinación de títulos y monto excede el monto asignado"));
    bene->FijeFilaActual(fila, kValor);
  }
}

bool CEDENOMI::TitulosGenerados() {
  ModUtil::EjecuteSql(QStringLiteral(" select a.nem_ins from marbo..CEOPENDI a, marbo..CEINSVAL b where num_ope = ") +
                      EncierreEnComillas(Numero()) +
                      QStringLiteral(" and a.nem_emi = b.nem_emi and a.nem_ins = b.nem_ins and b.gen_tit = 'S'"));
  const bool hay = Funciones_Varias::HayFila();
  ModUtil::CanceleResultados();
  return hay;
}

void CEDENOMI::TeclaCelda(int fila, int columna, int& tecla) {
  const bool enCantidad = columna == kCantidad && tecla != 13 && tecla != 8;
  const bool enValor = columna == kValor && tecla != 13 && tecla != 8 && tecla != '.';
  if (enCantidad || enValor) {
    if (TitulosGenerados() || tecla < '0' || tecla > '9') {
      plataforma::Beep();
      tecla = 0;
    }
    return;
  }
  if (tecla != 13) return;
  tecla = 0;
  if (columna != kCuenta) return bene->FijeFilaActual(fila, columna + 1);
  const bool completa = cedenomi_cpp::Valor(bene->Texto(fila, kCantidad)) > 0 && cedenomi_cpp::Valor(bene->Texto(fila, kValor)) > 0 &&
                        !bene->Texto(fila, kCustodia).trimmed().isEmpty() &&
                        !bene->Texto(fila, kSubCustodia).trimmed().isEmpty() &&
                        !bene->Texto(fila, kCuenta).trimmed().isEmpty();
  if (completa && fila == bene->CantidadFilas() - 1) AgregueLineaNueva();
  if (fila + 1 < bene->CantidadFilas()) bene->FijeFilaActual(fila + 1, kCantidad);
}

void CEDENOMI::DobleClic(int fila, int columna) {
  if (columna == kCustodia) {
    tmpCustodia->clear();
    tmpSubCustodia->clear();
    {
      CICDCUSTOD lista(this);
      lista.pCustodia = tmpCustodia;
      lista.pSubCustodia = tmpSubCustodia;
      lista.fConsulta.InicieConBusqueda = true;
      plataforma::MuestreModal(lista);
    }
    bene->FijeTexto(fila, kCustodia, tmpCustodia->text());
    bene->FijeTexto(fila, kSubCustodia, tmpSubCustodia->text());
  } else if (columna == kCuenta) {
    txtDep->setText(gDepositanteTitulos);
    txtSuc->setText(gSucursalTitulos);
    txtCliente->clear();
    ConVal::EscojaCuentaDepositante(*txtDep, *txtSuc, *txtCliente, false, true);
    if (!txtCliente->text().trimmed().isEmpty()) bene->FijeTexto(fila, kCuenta, txtCliente->text());
  }
}

void CEDENOMI::Cmdreini_Click() {
  bene->Limpie();
  AgregueLineaNueva();
  digitado->clear();
}

void CEDENOMI::cmdborra_lin_Click() {
  if (bene->CantidadFilas() < 2) return;
  const int fila = std::max(bene->FilaActual(), 0);
  bene->ElimineFila(fila);
  RecalculeTotal();
  MuestreTotal();
  bene->FijeFilaActual(std::min(fila, bene->CantidadFilas() - 1), kCantidad);
}

void CEDENOMI::Cmdsalir_Click() { reject(); }

// An operation is never left without its denominations: the close box answers as the exit key
// does, and the user who cannot or will not give them may give the operation up instead of
// being kept in the dialog.
void CEDENOMI::reject() {
  if (guardadas_) return QDialog::reject();
  cedenomi_cpp::Avise(QStringLiteral(" Debe de aceptar al menos una denominación "), true);
  if (AbandoneOperacion()) QDialog::reject();
}

// Given up, the operation the screen has just inserted is removed; one loaded for change keeps
// what it had before (no denominations then either).
bool CEDENOMI::AbandoneOperacion() {
  if (plataforma::MsgBox(QStringLiteral("¿Desea abandonar la operación?"),
                         plataforma::vbYesNo + plataforma::vbQuestion + plataforma::vbDefaultButton2,
                         QStringLiteral("Sentoria")) != plataforma::vbYes)
    return false;
  return pantalla_.Modo() != 1 || pantalla_.RetireOperacion(Numero());
}

void CEDENOMI::Cmdacepta_Click() {
  if (bene->CantidadFilas() == 0) return;
  NumeroDecimal cantidades, montos;
  for (int f = 0; f < bene->CantidadFilas(); ++f) {
    if (!(cedenomi_cpp::Valor(bene->Texto(f, kValor)) > 0)) continue;
    cantidades += cedenomi_cpp::Valor(bene->Texto(f, kCantidad)).Redondeado(0);
    montos += cedenomi_cpp::Producto(bene->Texto(f, kCantidad), bene->Texto(f, kValor));
  }
  const QString monto = MontoOperacion();
  if (montos != cedenomi_cpp::Valor(monto)) {
    cedenomi_cpp::Avise(QStringLiteral("La suma de los montos digitados ") + FormateeConMascara(montos, QStringLiteral("##, ##0.00")) +
              QStringLiteral(" no coinciden con el Valor Facial de la Operación que es ") + monto,
          true);
    return;
  }
  if (ModoAcciones() && cantidades != cedenomi_cpp::Valor(Label2->text())) {
    cedenomi_cpp::Avise(QStringLiteral("La suma de las cantidades de Certificados digitados ") +
              FormateeConMascara(cantidades, QStringLiteral("###0")) +
              QStringLiteral(" no coinciden con la Cantidad de Títulos de la Operación la cual es ") + Label2->text(),
          true);
    return;
  }
  if (!ValideDenominaciones() || !GrabeDenominaciones()) return;
  guardadas_ = true;
  pantalla_.Tag = QStringLiteral("1");
  accept();
}

bool CEDENOMI::ValideDenominaciones() {
  const bool deposito = pantalla_.opMARBO->isChecked();
  for (int f = 0; f < bene->CantidadFilas(); ++f) {
    const QString n = QString::number(f + 1) + QStringLiteral(" de la matriz");
    auto falle = [&n](const char* texto) {
      cedenomi_cpp::Avise(QString::fromUtf8(texto) + n);
      return false;
    };
    if (!(cedenomi_cpp::Valor(bene->Texto(f, kCantidad)).Redondeado(0) > 0))
      return falle("No ha indicado la cantidad de titulos en la linea ");
    if (!(cedenomi_cpp::Valor(bene->Texto(f, kValor)).Redondeado(2) > 0))
      return falle("No ha indicado el monto del valor facial en la linea");
    if (!deposito) {
      for (int c : {kCustodia, kSubCustodia, kCuenta}) bene->FijeTexto(f, c, QString());
      continue;
    }
    if (bene->Texto(f, kCustodia).trimmed().isEmpty()) return falle("Debe indicar la Custodia en la linea ");
    if (bene->Texto(f, kSubCustodia).trimmed().isEmpty()) return falle("Debe indicar la Subcustodia en la linea");
    if (bene->Texto(f, kCuenta).trimmed().isEmpty()) return falle("Debe indicar la Cuenta en la linea ");
  }
  return true;
}

QString CEDENOMI::LlamadaDenomina(int fila, int secuencia) const {
  const auto L = [](const QString& t) { return EncierreEnComillas(t); };
  const QString cuenta = bene->Texto(fila, kCuenta);
  const QString vencimiento = pantalla_.mskFec_Venc->Texto();
  const QString fecha = vencimiento == ReglasOperacion::kFechaVacia
                            ? QStringLiteral(",@fecha = null")
                            : QStringLiteral(",@fecha = ") + L(ReglasOperacion::FechaRegistro(vencimiento));
  return QStringLiteral("execute marbo..sp_Denomina ") + QStringLiteral(" @num_ope =") + L(Numero()) +
         QStringLiteral(",@vec_con =") + L(FormateeConMascara(NumeroDecimal(secuencia), QStringLiteral("000"))) +
         QStringLiteral(",@vec_can =") + L(FormateeConMascara(cedenomi_cpp::Valor(bene->Texto(fila, kCantidad)), QStringLiteral("0000"))) +
         QStringLiteral(",@vec_val =") +
         L(FormateeConMascara(cedenomi_cpp::Valor(bene->Texto(fila, kValor)), QStringLiteral("000000000000000.00"))) +
         QStringLiteral(",@tit_dig =") + L(QStringLiteral("0000")) + QStringLiteral(",@vec_cus =") +
         L(CERUTINA::AjusteIzquierda(bene->Texto(fila, kCustodia), 5)) + QStringLiteral(",@vec_sub =") +
         L(CERUTINA::AjusteIzquierda(bene->Texto(fila, kSubCustodia), 5)) + QStringLiteral(",@vec_cta =") +
         L(FormateeConMascara(cuenta.mid(0, 3), QStringLiteral("000"))) + QStringLiteral(",@vec_sta =") +
         L(FormateeConMascara(cuenta.mid(3, 3), QStringLiteral("000"))) + QStringLiteral(",@vec_exe =") +
         L(QStringLiteral("N")) + QStringLiteral(",@vec_exi =") + L(QStringLiteral("S")) +
         QStringLiteral(",@cuantos =") + QStringLiteral("1") + QStringLiteral(",@argt = ") +
         L(ModUtil::DevuelvaParametro("t")) + QStringLiteral(",@usuario = ") + L(ModUtil::DevuelvaParametro("u")) +
         fecha + QStringLiteral(",@ciclo =") + QString::number(secuencia);
}

// Every complete line in one transaction; a refusal or an error leaves the set stored before.
bool CEDENOMI::GrabeDenominaciones() {
  QStringList llamadas;
  std::vector<int> filas;
  for (int f = 0; f < bene->CantidadFilas(); ++f) {
    const bool completa = cedenomi_cpp::Valor(bene->Texto(f, kCantidad)) > 0 && cedenomi_cpp::Valor(bene->Texto(f, kValor)) > 0 &&
                          !bene->Texto(f, kCustodia).trimmed().isEmpty() &&
                          !bene->Texto(f, kSubCustodia).trimmed().isEmpty() &&
                          !bene->Texto(f, kCuenta).trimmed().isEmpty();
    if (!completa) continue;
    filas.push_back(f);
    llamadas << LlamadaDenomina(f, static_cast<int>(filas.size()));
  }
  if (llamadas.isEmpty()) return true;
  QString codigo;
  const auto r = ModUtil::EjecuteTodoONada(llamadas, [&codigo](int) {
    if (!Funciones_Varias::HayFila()) return true;
    codigo = Funciones_Varias::DevuelvaColumna(1).trimmed();
    return false;
  });
  if (r.confirmado) return true;
  if (!r.rechazado) return false;
  const int f = filas[static_cast<std::size_t>(r.indice)];
  const QString cus = bene->Texto(f, kCustodia), sub = bene->Texto(f, kSubCustodia);
  QString texto;
  if (codigo == QLatin1String("0"))
    texto = QStringLiteral("La Custodia ") + cus + QStringLiteral(" y la Subcustodia ") + sub + QStringLiteral(" son incorrectas");
  else if (codigo == QLatin1String("1"))
    texto = QStringLiteral("La Custodia ") + cus + QStringLiteral(" y la Subcustodia ") + sub +
            QStringLiteral(" no tiene todos los días indicados, ...favor revisar");
  else if (codigo == QLatin1String("2"))
    texto = QStringLiteral("Fecha de Vencimiento no cumple con los rangos de días de la custodia ") + cus +
            QStringLiteral(",sub custodia ") + sub;
  else if (codigo == QLatin1String("3"))
    texto = QStringLiteral("Debe unir denominaciones iguales");
  plataforma::Beep();
  if (!texto.isEmpty()) plataforma::MsgBox(texto, plataforma::vbQuestion, QStringLiteral("Sentoria"));
  return false;
}
