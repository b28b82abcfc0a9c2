#include "local/capture/CETITULO.h"

#include "local/capture/CERETITU.h"
#include "platform/ui/BarraEstado.h"
#include "platform/ui/EjecutorModal.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>

#include "foundation/CERUTINA_Servicios.h"
#include "foundation/ControlesPantalla.h"
#include "foundation/Funciones_Varias.h"
#include "foundation/Funciones_Varias_Controles.h"
#include "foundation/ModUtil_Controles.h"
#include "foundation/ModUtil_Formatos.h"
#include "foundation/ModUtil_FormatosVisuales.h"
#include "foundation/ModUtil_Parametros.h"
#include "foundation/ModUtil_Sesion.h"
#include "foundation/ModUtil_Teclas.h"
#include "local/capture/CERETITU.h"
#include "local/capture/ControlesCaptura.h"
#include "local/capture/GlobalesTitulos.h"
#include "picklists/EtiquetaClic.h"
#include "platform/ui/Cuadricula.h"
#include "platform/ui/EjecutorModal.h"
#include "platform/ui/EventosFoco.h"
#include "platform/ui/FiltroTeclas.h"
#include "platform/ui/Mensajes.h"

using ControlesCaptura::Boton;
using ControlesCaptura::Caja;
using ControlesCaptura::Marco;
using ControlesCaptura::Opcion;
using ControlesCaptura::Rotulo;
using ModUtil::NumeroDecimal;

namespace cetitulo_cpp {

// Hundredths of the 60 amortisation percentages: the first 20 add up to 4.54, all to 100.
constexpr int kCentesimasAmortizacion[60] = {
    18,  18,  19,  19,  20,  20,  21,  21,  22,  22,  23,  23,  24,  24,  25,  26,  26,  27,  28,  28,
    143, 147, 150, 154, 158, 162, 166, 170, 174, 178, 182, 187, 191, 196, 201, 206, 211, 216, 221, 227,
    232, 238, 244, 250, 256, 262, 269, 275, 282, 289, 296, 303, 311, 318, 326, 334, 342, 351, 359, 369};


QLineEdit* Muestra(QWidget* padre, const char* nombre) {
  QLineEdit* c = Caja(padre, nombre, 0);
  c->setReadOnly(true);
  return c;
}

void Habilite(std::initializer_list<QWidget*> controles, bool habilitado) {
  for (QWidget* w : controles) w->setEnabled(habilitado);
}

}  // namespace cetitulo_cpp

CETITULO::CETITULO(QWidget* padre) : QWidget(padre) {
  setObjectName(QStringLiteral("CETITULO"));
  setWindowTitle(QStringLiteral("Digitación de Títulos y Cupones"));
  Construya();
  BarraAvisos = plataforma::AgregueBarraAvisos(this);
  Conecte();
  ConecteEncabezado();
  CargueForma();
}

void CETITULO::Construya() {
  auto* g = new QGridLayout(this);
  ConstruyaEncabezado(g);
  ConstruyaBotones(g);
  ConstruyaCuadriculas(g);
}

void CETITULO::ConstruyaEncabezado(QGridLayout* g) {
  PUE_EMI = Marco(this, "PUE_EMI", "");
  PUESTO = Opcion(PUE_EMI, "PUESTO", "Depositante");
  EMISOR = Opcion(PUE_EMI, "EMISOR", "Emisor");
  g->addWidget(PUE_EMI, 0, 0, 1, 2);
  DEP_VEN = Rotulo<EtiquetaClic>(this, "DEP_VEN", "Vendedor:");
  VENDEDOR = Caja(this, "VENDEDOR", 5);
  SUCUR = Rotulo<EtiquetaClic>(this, "SUCUR", "Sucursal:");
  SUCURSAL = Caja(this, "SUCURSAL", 5);
  Label2 = Rotulo<EtiquetaClic>(this, "Label2", "Emisor:");
  NEM_EMI = Caja(this, "NEM_EMI", 5);
  Label6 = Rotulo(this, "Label6", "Nº Operación:");
  NUM_MOV = Caja(this, "NUM_MOV", 12);
  Label3 = Rotulo(this, "Label3", "Instrumento: ");
  NEM_INS = cetitulo_cpp::Muestra(this, "NEM_INS");
  Label4 = Rotulo(this, "Label4", "Valor Facial");
  VAL_FA = cetitulo_cpp::Muestra(this, "VAL_FA");
  ModUtil::FijeCajaMonto(VAL_FA);
  Label5 = Rotulo(this, "Label5", "Vencimiento:");
  FEC_VEN = cetitulo_cpp::Muestra(this, "FEC_VEN");
  const std::pair<QLabel*, QLineEdit*> pares[] = {{DEP_VEN, VENDEDOR}, {SUCUR, SUCURSAL}, {Label2, NEM_EMI},
                                                  {Label6, NUM_MOV},   {Label3, NEM_INS},  {Label4, VAL_FA},
                                                  {Label5, FEC_VEN}};
  int n = 0;
  for (const auto& [rotulo, caja] : pares) {
    g->addWidget(rotulo, 1 + n / 4, (n % 4) * 2);
    g->addWidget(caja, 1 + n / 4, (n % 4) * 2 + 1);
    ++n;
  }
  Frame3D2 = Marco(this, "Frame3D2", "<Destino>");
  MARBO = Opcion(Frame3D2, "MARBO", "QVD");
  COMPRA = Opcion(Frame3D2, "COMPRA", "Depositante Comprador");
  VENDE = Opcion(Frame3D2, "VENDE", "Depositante Vendedor");
  Frame3D2->setEnabled(false);  // shows the operation's destination only
  g->addWidget(Frame3D2, 0, 2, 1, 4);
  frame1 = Marco(this, "frame1", "Porcentaje del Premio");
  Porcentaje = Caja(frame1, "Porcentaje", 7);
  frame1->layout()->addWidget(Porcentaje);
  frame = Marco(this, "frame", "Digite el monto por asignar");
  monto = Caja(frame, "monto", 18);
  frame->layout()->addWidget(monto);
  g->addWidget(frame1, 3, 0, 1, 3);
  g->addWidget(frame, 3, 3, 1, 3);
  Panel3D1 = new QWidget(this);
  Panel3D1->setObjectName(QStringLiteral("Panel3D1"));
  Msg = new QLabel(Panel3D1);
  Msg->setObjectName(QStringLiteral("Msg"));
  g->addWidget(Panel3D1, 3, 6, 1, 2);
}

void CETITULO::ConstruyaBotones(QGridLayout* g) {
  auto* fila = new QHBoxLayout;
  CmdAceptar = Boton(this, "CmdAceptar", "aceptar", "Aceptar");
  CmdReiniciar = Boton(this, "CmdReiniciar", "limpiar", "Limpiar");
  CmdImprimir = Boton(this, "CmdImprimir", "imprimir", "Reporte de titulos y cupones digitados");
  CmdSalir = Boton(this, "CmdSalir", "salir", "Salir");
  BORRA_LINEA = Boton(this, "BORRA_LINEA", "borrar", "Borra linea especifica en cupones");
  BORRA_TODO = Boton(this, "BORRA_TODO", "borrar_todo", "Borra el titulo y los cupones");
  BORRA_AMORT = Boton(this, "BORRA_AMORT", "borrar_otra", "Borra linea especifica de amortizaciones");
  MONTOS = Boton(this, "MONTOS", "montos", "Asigna montos a cupones");
  CONSECUTIVOS = Boton(this, "CONSECUTIVOS", "consecutivos", "Incluye cupones consecutivos");
  Titucupones = Boton(this, "Titucupones", "titulos_cupones", "Incluye titulos con cupones consecutivos");
  Titulos = Boton(this, "Titulos", "titulos", "Incluye titulos y cupones  consecutivos");
  for (QPushButton* b : {CmdAceptar, CmdReiniciar, CmdImprimir, CmdSalir, BORRA_LINEA, BORRA_TODO, BORRA_AMORT, MONTOS,
                         CONSECUTIVOS, Titucupones, Titulos})
    fila->addWidget(b);
  g->addLayout(fila, 4, 0, 1, 8);
}

void CETITULO::ConstruyaCuadriculas(QGridLayout* g) {
  PRINCIPAL = CreeCuadricula(this, "PRINCIPAL",
                             {"No Título", "Valor facial", "Vencimiento", "Tasa", "Per", "Con_Ope", "conse", "ind_exe",
                              "ind_exi", "cus_ent", "sub_ent", "cod_cta", "cod_sub", "tit_dig"});
  CUPON = CreeCuadricula(this, "CUPON", {"No Cupón", "Valor facial", "Vencimiento", "Existe"});
  AMORT = CreeCuadricula(this, "AMORT", {"No Amortizac.", "Valor facial", "Vencimiento"});
  for (auto* c : {PRINCIPAL, CUPON, AMORT}) c->FijeEditable(true);
  const auto monto = ModUtil::Formato(QStringLiteral("###,###,###,###,##0.00"));
  const auto fecha = ModUtil::Formato(QStringLiteral("dd/mm/yyyy"));
  const auto doce = ModUtil::Formato(QStringLiteral("000000000000"));
  PRINCIPAL->FijeFormatoColumna(kValorFacial, monto), PRINCIPAL->FijeFormatoColumna(kVencimiento, fecha);
  CUPON->FijeFormatoColumna(kNumCup, doce), CUPON->FijeFormatoColumna(kValorCupon, monto);
  CUPON->FijeFormatoColumna(kVencimientoCupon, fecha);
  AMORT->FijeFormatoColumna(kNumAmo, doce), AMORT->FijeFormatoColumna(kValorAmort, monto);
  AMORT->FijeFormatoColumna(kVencimientoAmort, fecha);
  for (int c = kTasa; c <= kTitDig; ++c)
    if (c != kConse) PRINCIPAL->FijeColumnaOculta(c, c != kTasa && c != kPer);
  g->addWidget(PRINCIPAL, 5, 0, 1, 8);
  g->addWidget(CUPON, 6, 0, 1, 5);
  g->addWidget(AMORT, 6, 5, 1, 3);
}

void CETITULO::Conecte() {
  connect(CmdAceptar, &QPushButton::clicked, this, [this] { CmdAceptar_Click(); });
  connect(CmdReiniciar, &QPushButton::clicked, this, [this] { LimpiePantalla(); });
  connect(CmdSalir, &QPushButton::clicked, this, [this] { CmdSalir_Click(); });
  connect(BORRA_LINEA, &QPushButton::clicked, this, [this] { BORRA_LINEA_Click(); });
  connect(BORRA_TODO, &QPushButton::clicked, this, [this] { BORRA_TODO_Click(); });
  connect(MONTOS, &QPushButton::clicked, this, [this] { MONTOS_Click(); });
  connect(CmdImprimir, &QPushButton::clicked, this, [this] {
    CERETITU reporte(this);
    plataforma::MuestreModal(reporte);
  });
  using plataforma::InstaleFiltroTeclas;
  InstaleFiltroTeclas(Porcentaje, [this](int& t) {
    if (t == 13) return Funciones_Varias::AvanceConEnter(Porcentaje, t);
    ModUtil::AD(Porcentaje, t, 3);
  });
  plataforma::InstaleSalida(Porcentaje, [this] { SalgaPorcentaje(); });
  InstaleFiltroTeclas(monto, [this](int& t) {
    if (t != 13) return ModUtil::AD(monto, t, 2);
    t = 0;
    EnterMonto();
  });
  plataforma::InstaleSalida(monto, [this] { SalgaMonto(); });
  ConecteCeldas();
}

void CETITULO::CargueForma() {
  CambioPendiente = FilaCambio = MesesAcumulados = DiasAcumulados = 0;
  gDepositanteTitulos.clear();
  gSucursalTitulos.clear();
  Porcentaje->clear();
  frame1->hide();
  frame->hide();
  for (auto* c : {PRINCIPAL, CUPON, AMORT}) c->Limpie();
  ReglaTipoEmpresa();
  QString hora;
  CERUTINA::DevuelvaFechaHoraServidor(FechaHoy, hora, QStringLiteral("2"));
  FechaHoy = FechaHoy.trimmed();
  for (int i = 0; i < 60; ++i) TablaAmortizacion[static_cast<std::size_t>(i + 1)] = NumeroDecimal(cetitulo_cpp::kCentesimasAmortizacion[i]).PorPotenciaDeDiez(-2);
  ModUtil::EjecuteSql(QStringLiteral("exec marbo..sp_CUST_extrae_impuesto 'F'"));
  TasaImpuesto = NumeroDecimal();
  if (Funciones_Varias::HayFila()) {
    const NumeroDecimal tasa = ModUtil::LeaNumero(Funciones_Varias::DevuelvaColumna(1)).value_or(NumeroDecimal());
    if (tasa > 0) TasaImpuesto = tasa;
  }
  ModUtil::CanceleResultados();
}

void CETITULO::ReglaTipoEmpresa() {
  tipoEmpresa_ = ModUtil::DevuelvaParametro("i");
  const QString empresa = ModUtil::DevuelvaParametro("t");
  if (tipoEmpresa_ == QLatin1String("EMISO") || tipoEmpresa_ == QLatin1String("PUEST")) {
    gDepositanteTitulos = empresa;
    if (tipoEmpresa_ == QLatin1String("EMISO")) {
      NEM_EMI->setText(empresa);
      EMISOR->setChecked(true);
    } else {
      VENDEDOR->setText(empresa);
      SUCURSAL->setText(empresa);
      PUESTO->setChecked(true);
    }
    cetitulo_cpp::Habilite({SUCUR, SUCURSAL, Label2, DEP_VEN, NEM_EMI, VENDEDOR, PUE_EMI}, false);
    cetitulo_cpp::Habilite({NUM_MOV, Label6}, true);
    NUM_MOV->setFocus();
  } else if (tipoEmpresa_ == QLatin1String("BOLSA")) {
    cetitulo_cpp::Habilite({DEP_VEN, SUCUR, VENDEDOR, SUCURSAL, PUE_EMI}, true);
    cetitulo_cpp::Habilite({NUM_MOV, Label6}, false);
  }
}

void CETITULO::LimpiePantalla() {
  for (QLineEdit* c : {Porcentaje, NEM_INS, VAL_FA, NUM_MOV, FEC_VEN}) c->clear();
  CambioPendiente = FilaCambio = MesesAcumulados = DiasAcumulados = 0;
  TitulosDeLaEmision = false;
  for (auto* c : {PRINCIPAL, CUPON, AMORT}) c->Limpie();
  if (tipoEmpresa_ != QLatin1String("BOLSA")) {
    for (QLineEdit* c : {VENDEDOR, SUCURSAL, NEM_EMI}) c->clear();
    PUESTO->setChecked(true);
    CargueForma();
  } else {
    if (PUESTO->isChecked()) {
      NEM_EMI->clear();
    } else {
      VENDEDOR->clear();
      SUCURSAL->clear();
    }
    if (NUM_MOV->isEnabled()) NUM_MOV->setFocus();
  }
  // The instrument that generates its titles disabled these; the runs stay off until wired.
  BORRA_TODO->setEnabled(true);
}

void CETITULO::CmdSalir_Click() {
  if (CambioPendiente > 0) {
    plataforma::Beep();
    const int r = plataforma::MsgBox(QStringLiteral(" La información no ha sido almacenada. Desea Continuar.."),
                                     plataforma::vbYesNo | plataforma::vbCritical, QStringLiteral("MARBO"));
    if (r != plataforma::vbYes) {
      PRINCIPAL->FijeFilaActual(FilaCambio, std::max(PRINCIPAL->ColumnaActual(), 0));
      return;
    }
    CambioPendiente = FilaCambio = 0;
  }
  close();
}

void CETITULO::SalgaPorcentaje() {
  if (Porcentaje->text().trimmed().isEmpty()) return;
  Porcentaje->setText(ModUtil::FormateeConMascara(Porcentaje->text().trimmed(), QStringLiteral("##0.000")));
  frame1->hide();
  if (PRINCIPAL->isEnabled()) PRINCIPAL->setFocus();
}

void CETITULO::MONTOS_Click() {
  const int fila = CUPON->FilaActual();
  if (CUPON->CantidadFilas() == 0 || !CUPON->isEnabled() || fila < 0 || Vacia(CUPON->Texto(fila, kNumCup))) return;
  frame->raise();
  frame->show();
  monto->setFocus();
}

void CETITULO::EnterMonto() {
  if (!CUPON->isEnabled()) {
    if (PRINCIPAL->isEnabled()) PRINCIPAL->setFocus();
    return;
  }
  const NumeroDecimal valor = ModUtil::LeaNumero(monto->text()).value_or(NumeroDecimal());
  const NumeroDecimal facial =
      ModUtil::LeaNumero(PRINCIPAL->Texto(PRINCIPAL->FilaActual(), kValorFacial)).value_or(NumeroDecimal());
  if (valor > 0 && facial < valor) {
    plataforma::Beep();
    plataforma::MsgBox(QStringLiteral(" El monto de los Cupones no puede ser mayor al valor del título"),
                       plataforma::vbQuestion, kSentoria);
    monto->clear();
    return;
  }
  if (valor > 0) {
    const QString texto = ModUtil::FormateeConMascara(valor, QStringLiteral("###,###,###,##0.00"));
    for (int f = 0; f < CUPON->CantidadFilas(); ++f)
      if (!Vacia(CUPON->Texto(f, kNumCup))) CUPON->FijeTexto(f, kValorCupon, texto);
  }
  CUPON->setFocus();
}

void CETITULO::SalgaMonto() {
  frame->hide();
  monto->clear();
  EnfoquePrimero({CUPON, PRINCIPAL});
}

bool CETITULO::FilaGrabada(int fila) const { return Numero(PRINCIPAL->Texto(fila, kTitDig)) > 0; }

NumeroDecimal CETITULO::Numero(const QString& texto) { return ModUtil::LeaNumero(texto).value_or(NumeroDecimal()); }

QString CETITULO::Mascara(const QString& texto, const char* mascara) {
  return ModUtil::FormateeConMascara(Numero(texto), QString::fromLatin1(mascara));
}

void CETITULO::AgregueCuponVacio() { CUPON->AgregueFila({QString(), QString(), QString(), QStringLiteral("S")}); }

void CETITULO::EnfoquePrimero(std::initializer_list<QWidget*> controles) {
  for (QWidget* w : controles)
    if (w->isEnabled()) {
      w->setFocus();
      return;
    }
}
