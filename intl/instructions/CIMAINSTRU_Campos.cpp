// How the instruction screen's fields behave while the user works on them.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>

#include "foundation/CERUTINA.h"
#include "foundation/Funciones_Varias.h"
#include "foundation/Funciones_Varias_Campos.h"
#include "foundation/Funciones_Varias_Controles.h"
#include "foundation/Funciones_Varias_Fechas.h"
#include "foundation/Funciones_Varias_Nombres.h"
#include "foundation/Funciones_Varias_Textos.h"
#include "foundation/Int_Funciones.h"
#include "foundation/ModUtil_Literales.h"
#include "foundation/ModUtil_Teclas.h"
#include "foundation/NumeroDecimal.h"
#include "foundation/ModUtil_Sesion.h"
#include "intl/instructions/CIMAINSTRU.h"
#include "platform/ui/CajaMascara.h"
#include "platform/ui/CasillaVerificacion.h"
#include "platform/ui/Cuadricula.h"
#include "platform/ui/EventosFoco.h"
#include "platform/ui/FiltroTeclas.h"
#include "platform/ui/Listas.h"
#include "platform/ui/Mensajes.h"

namespace cimainstru_campos_cpp {

using plataforma::InstaleEntrada;
using plataforma::InstaleSalida;
using plataforma::InstaleSalidaValidada;

const QString kGuion = QStringLiteral("-");

// The code of an item "code - description": the text before the first dash, trimmed.
QString Codigo(const QString& item) { return item.section(kGuion, 0, 0).trimmed(); }

// The value at the start of a box's text as typed (a shown "1,000.00" reads 1000.00).
ModUtil::NumeroDecimal Valor(const QWidget* caja) {
  return ModUtil::LeaNumeroInicial(Funciones_Varias::TextoNumero(caja));
}

void FiltreTeclaInstrumento(int& tecla) {
  if (tecla == ' ')
    tecla = '_';
  else if (tecla > 0 && tecla < 0x10000)
    tecla = QChar(tecla).toLower().unicode();
}

// The issue list's columns: issuer, instrument, series, description, currency, ISIN, its name.
QString LineaEmision(const QStringList& c) {
  using CERUTINA::AjusteIzquierda;
  return AjusteIzquierda(c[0], 5) + ' ' + AjusteIzquierda(c[1], 5) + ' ' + AjusteIzquierda(c[2], 12) + ' ' +
         AjusteIzquierda(c[3], 40) + ' ' + AjusteIzquierda(c[4], 2) + ' ' + AjusteIzquierda(c[5], 12) + ' ' +
         AjusteIzquierda(c[6], 15);
}

const char* const kFuenteEmisiones =
    " from marbo..CEMISION e, marbo..CEINSTRU i, marbo..CEMONEDA m, estandar..MEMISION me"
    "\r\n where e.est_emi='I'"
    "\r\n and e.nem_ins=i.nem_ins"
    "\r\n and i.mon_ins=m.cod_mon"
    "\r\n and e.nem_emi=me.nemo_emi"
    "\r\n and e.nem_ins=me.nemo_ins"
    "\r\n and e.cod_emi=me.serie"
    "\r\n and me.est_emi in ('I','A')"
    "\r\n and lower(e.nem_ins)=e.nem_ins";

}  // namespace cimainstru_campos_cpp

void CIMAINSTRU::ConecteCampos() {
  QObject::connect(BarraMenu, &plataforma::BarraHerramientas::BotonPulsado, this,
                   [this](const QString& clave) { BarraMenu_ButtonClick(clave); });
  QObject::connect(Instrucciones, &plataforma::Cuadricula::CambioDeFila, this, [this] { CAMPOS.CambioDeFila(); });

  for (QWidget* w : std::initializer_list<QWidget*>{
           txFecha_est_cierre, txInstruccion, txFecha, txTiquete, txInstr_custodio, txTarifa_cli, COM.Contraparte,
           COM.Isin, COM.Nem_emi, COM.Nem_ins, COM.Valor_negociado, COM.Facial, COM.Precio, COM.Fecha_negociacion,
           COM.Operacion, VEN.Contraparte, VEN.Isin, VEN.Nem_emi, VEN.Nem_ins, VEN.Valor_negociado, VEN.Facial,
           VEN.Precio, VEN.Fecha_negociacion, VEN.Operacion, txINGValor_negociado, txRETValor_negociado,
           txDIVValor_negociado, txNem_ban, txNum_cuenta_local, txCod_pai, txCod_banco, txLocalizacion,
           txBranch_code, txNum_cuenta_internacional, txCod_beneficiario, txCod_mon_ven, txCod_mon_com,
           coDepositante, coCod_custodio, coNum_cuenta, coCod_instruccion, coINGCod_mon, coRETCod_mon})
    cimainstru_campos_cpp::InstaleEntrada(w, [w] { Funciones_Varias::SeleccioneTexto(w); });
  for (QWidget* w : std::initializer_list<QWidget*>{
           coDepositante, coCod_custodio, coNum_cuenta, coCod_instruccion, coNombreEstado, txFecha_est_cierre,
           txTarifa_cli, txInstruccion, txTiquete, COM.Contraparte, COM.Isin, COM.Cod_emi, COM.Nem_emi,
           COM.Valor_negociado, COM.Facial, COM.Precio, COM.Fecha_negociacion, COM.Emisiones, COM.Operacion,
           VEN.Contraparte, VEN.Isin, VEN.Cod_emi, VEN.Nem_emi, VEN.Valor_negociado, VEN.Facial, VEN.Precio,
           VEN.Fecha_negociacion, VEN.Emisiones, VEN.Tiempo_proceso, VEN.Operacion, coINGCod_mon,
           txINGValor_negociado, coRETCod_mon, txRETValor_negociado, txNem_ban, txNum_cuenta_local, txCod_pai,
           txCod_banco, txLocalizacion, txBranch_code, txNum_cuenta_internacional, txCod_beneficiario, coTipo_tran,
           txCod_mon_ven, txCod_mon_com, txDIVValor_negociado})
    plataforma::InstaleFiltroTeclas(w, [w](int& tecla) { Funciones_Varias::AvanceConEnter(w, tecla); });
  for (QWidget* w : std::initializer_list<QWidget*>{txCod_instruccion, txNem_dep, txNem_suc, COM.Isin, VEN.Isin,
                                                    COM.Operacion})
    plataforma::InstaleFiltroTeclas(w, [w](int& tecla) {
      ModUtil::FiltreTeclaCodigo(tecla);
      Funciones_Varias::AvanceConEnter(w, tecla);
    });
  for (QWidget* w : {static_cast<QWidget*>(COM.Nem_ins), static_cast<QWidget*>(VEN.Nem_ins)})
    plataforma::InstaleFiltroTeclas(w, [w](int& tecla) {
      cimainstru_campos_cpp::FiltreTeclaInstrumento(tecla);
      Funciones_Varias::AvanceConEnter(w, tecla);
    });

  // Each visible twin keeps the record's holder; masked boxes give their value as typed, and
  // amounts without their thousands separators ("1,000" is held as 1000).
  const auto copie = [this](QLineEdit* origen, QLineEdit* destino, bool monto = false) {
    QObject::connect(origen, &QLineEdit::textChanged, this, [origen, destino, monto] {
      destino->setText(monto ? Funciones_Varias::TextoNumero(origen) : Funciones_Varias::TextoControl(origen));
    });
  };
  for (Ficha* f : {&COM, &VEN}) {
    copie(f->Cod_emi, txCod_emi);
    copie(f->Nem_emi, txNem_emi);
    copie(f->Nem_ins, txNem_ins);
    copie(f->Cod_mon, txCod_mon);
    copie(f->Operacion, txOperacion);
    copie(f->Contraparte, txContraparte);
    copie(f->Fecha_negociacion, txFecha_negociacion);
    copie(f->Facial, txFacial, true);
    copie(f->Precio, txPrecio, true);
    copie(f->Valor_negociado, txValor_negociado, true);
    const std::pair<QCheckBox*, QCheckBox*> casillas[] = {
        {f->Fungible, veFungible}, {f->Envio_garantizado, veEnvio_garantizado},
        {f->Prioritario, vePrioritario}, {f->Sfa, veSfa}};
    for (auto [origen, destino] : casillas)
      QObject::connect(origen, &QCheckBox::stateChanged, this, [origen, destino] {
        plataforma::FijeValorCasilla(destino, plataforma::ValorCasilla(origen));
      });
  }
  for (QLineEdit* o : {txINGCod_mon, txRETCod_mon, txCod_mon_com}) copie(o, txCod_mon);
  for (QLineEdit* o : {static_cast<QLineEdit*>(txINGValor_negociado), static_cast<QLineEdit*>(txRETValor_negociado),
                       static_cast<QLineEdit*>(txDIVValor_negociado)})
    copie(o, txValor_negociado);

  // Header: a typed code must name an item; the leave is refused otherwise.
  cimainstru_campos_cpp::InstaleSalidaValidada(coDepositante, [this] {
    if (!ValideCombo(coDepositante, QStringLiteral("c"), "Código de depositante incorrecto")) return false;
    const QString item = coDepositante->currentText();
    const QString antes = item.section(cimainstru_campos_cpp::kGuion, 0, 0).trimmed();
    txNem_dep->setText(antes.section(' ', 0, 0));
    txNem_suc->setText(antes.section(' ', 1, 1));
    return true;
  });
  cimainstru_campos_cpp::InstaleSalidaValidada(coCod_custodio, [this] {
    if (!ValideCombo(coCod_custodio, QStringLiteral("n"), "Código de custodio incorrecto")) return false;
    txCod_custodio->setText(cimainstru_campos_cpp::Codigo(coCod_custodio->currentText()));
    LleneCuentasCustodio();
    return true;
  });
  // An account or currency is checked once one is typed or chosen: a combo left empty (its list
  // opened and closed, the focus passing through) says nothing; the save asks for what is missing.
  cimainstru_campos_cpp::InstaleSalidaValidada(coNum_cuenta, [this] {
    if (coNum_cuenta->currentText().trimmed().isEmpty()) return true;
    if (!ValideCombo(coNum_cuenta, QStringLiteral("c"), "Número de cuenta incorrecto")) return false;
    txNum_cuenta->setText(cimainstru_campos_cpp::Codigo(coNum_cuenta->currentText()));
    LleneCodigosInstruccion();
    return true;
  });
  cimainstru_campos_cpp::InstaleSalidaValidada(coCod_instruccion, [this] {
    if (!ValideCombo(coCod_instruccion, QStringLiteral("c"), "Código de instrucción incorrecto")) return false;
    txCod_instruccion->setText(cimainstru_campos_cpp::Codigo(coCod_instruccion->currentText()));
    DetermineTipo();
    return true;
  });
  cimainstru_campos_cpp::InstaleSalida(coNombreEstado, [this] { CopieEstado(); });
  cimainstru_campos_cpp::InstaleSalida(txFecha_est_cierre, [this] { ValideFechaCierre(); });

  ConecteFicha(COM, true);
  ConecteFicha(VEN, false);

  // Cash tabs.
  cimainstru_campos_cpp::InstaleSalida(coINGCod_mon, [this] { ValideMonedaCaja(coINGCod_mon, txINGCod_mon); });
  cimainstru_campos_cpp::InstaleSalida(coRETCod_mon, [this] { ValideMonedaCaja(coRETCod_mon, txRETCod_mon); });
  const auto montoCaja = [this](QLineEdit* caja, const char* mensaje) {
    cimainstru_campos_cpp::InstaleSalidaValidada(caja, [this, caja, mensaje] {
      if (!CAMPOS.I_o_M() || cimainstru_campos_cpp::Valor(caja) > 0) return true;
      plataforma::MsgBox(QString::fromUtf8(mensaje));
      return false;
    });
  };
  montoCaja(txINGValor_negociado, "Monto depositado incorrecto");
  montoCaja(txRETValor_negociado, "Monto a retirar incorrecto");
  QObject::connect(veLocal, &QCheckBox::clicked, this, [this] {
    if (Ocupado[8]) {
      Ocupado[8] = false;
      return;
    }
    ActiveCuentaLocal(true, true);
  });
  QObject::connect(veInternacional, &QCheckBox::clicked, this, [this] {
    if (Ocupado[8]) {
      Ocupado[8] = false;
      return;
    }
    ActiveCuentaInternacional(true, true);
  });
  cimainstru_campos_cpp::InstaleSalida(txNem_ban, [this] {
    Ocupado[1] = false;
    if (txNem_ban->text().isEmpty()) {
      Ocupado[1] = true;
      return;
    }
    if (!ValideBancoLocal()) {
      Ocupado[1] = true;
      txNem_ban->setFocus();
    }
  });
  const auto conNombres = [this] { return CAMPOS.I_o_M() || CAMPOS.modo == QLatin1String("E"); };
  for (QLineEdit* parte : {txCod_pai, txCod_banco, txLocalizacion, txBranch_code})
    cimainstru_campos_cpp::InstaleSalida(parte, [this, conNombres] {
      if (conNombres()) MuestreBancoInternacional();
    });
  cimainstru_campos_cpp::InstaleSalida(txNum_cuenta_internacional, [this, conNombres] {
    if (conNombres()) MuestreTitularCuenta();
  });
  cimainstru_campos_cpp::InstaleSalida(txCod_beneficiario, [this, conNombres] {
    if (conNombres()) MuestreBeneficiario();
  });
  cimainstru_campos_cpp::InstaleSalida(coTipo_tran, [this] {
    const int i = plataforma::IndiceElegido(coTipo_tran);
    txTipo_tran->setText(i == 0 ? QStringLiteral("C") : i == 1 ? QStringLiteral("V") : QStringLiteral(" "));
  });
  cimainstru_campos_cpp::InstaleSalida(txCod_mon_ven, [this] { ValideMonedaCambio(txCod_mon_ven, etNombreMonedaVen); });
  cimainstru_campos_cpp::InstaleSalida(txCod_mon_com, [this] { ValideMonedaCambio(txCod_mon_com, etNombreMonedaCom); });
}

void CIMAINSTRU::ConecteFicha(Ficha& f, bool compra) {
  Ficha* p = &f;
  cimainstru_campos_cpp::InstaleSalida(f.Contraparte, [this, p, compra] {
    if (!CAMPOS.I_o_M()) return;
    const QString t = TipoInstruccion;
    const bool libre = t == (compra ? QLatin1String("4F") : QLatin1String("5F"));
    if (t != (compra ? QLatin1String("41") : QLatin1String("51")) && !libre) return;
    ValideContraparte(*p, libre ? static_cast<QWidget*>(p->Isin) : p->Valor_negociado);
  });
  cimainstru_campos_cpp::InstaleSalidaValidada(f.Isin, [this, p] {
    if (CAMPOS.I_o_M() && !p->Isin->text().trimmed().isEmpty()) BusqueEmisionPorIsin(*p);
    return true;
  });
  cimainstru_campos_cpp::InstaleSalida(f.Nem_ins, [this, p] {
    if (CAMPOS.I_o_M()) BusqueEmisionPorCodigos(*p);
  });
  cimainstru_campos_cpp::InstaleSalida(f.Emisiones, [p, this] {
    p->Emisiones->hide();
    p->Emisiones->setEnabled(false);
    if (p->Emisiones->currentIndex() >= 0) LlenePorLinea(*p, p->Emisiones->currentText(), true);
  });
  cimainstru_campos_cpp::InstaleEntrada(f.Cod_emi, [this, p, compra] { EntreSerie(*p, compra); });
  cimainstru_campos_cpp::InstaleSalida(f.Cod_mon, [this, p, compra] {
    const bool actua = compra ? CAMPOS.I_o_M() && (TipoInstruccion == QLatin1String("41") ||
                                                   TipoInstruccion == QLatin1String("4F"))
                              : true;
    if (actua) Funciones_Varias::SincronizeCombo(p->Cod_mon, p->Cod_monCombo, 0, QStringLiteral("c"));
  });
  cimainstru_campos_cpp::InstaleSalida(f.Valor_negociado, [this, p] { ValideMonto(p->Valor_negociado, 1, 2, "Monto incorrecto"); });
  cimainstru_campos_cpp::InstaleSalida(f.Facial, [this, p] { ValideMonto(p->Facial, 2, 3, "Monto incorrecto"); });
  cimainstru_campos_cpp::InstaleSalida(f.Precio, [this, p] { ValideMonto(p->Precio, 3, 4, "Precio incorrecto"); });
  cimainstru_campos_cpp::InstaleSalida(f.Fecha_negociacion, [this, p] { ValideFechaNegociacion(*p); });
  cimainstru_campos_cpp::InstaleSalida(f.Tiempo_proceso, [this, p] { CopieTiempoProceso(p->Tiempo_proceso); });
  cimainstru_campos_cpp::InstaleSalida(f.Operacion, [p] {
    Funciones_Varias::RelleneCampo(p->Operacion, 12, QStringLiteral("0"), false, true);
    if (p->Operacion->text().trimmed().isEmpty()) plataforma::MsgBox(QStringLiteral("Número de operación incorrecto"));
  });
  f.Clientes->setEnabled(false);
  QObject::connect(f.Clientes, &QPushButton::clicked, this, [this] {
    AbraDistribucion();
    Funciones_Varias::EnfoqueSiPuede(txCod_custodio);
  });
}

// The typed code or number resolved in the list (modes I and M); false with the box when none.
bool CIMAINSTRU::ValideCombo(QComboBox* combo, const QString& modoBusqueda, const char* mensaje) {
  if (!CAMPOS.I_o_M()) return true;
  const QString texto = combo->currentText().trimmed();
  int i = combo->currentIndex();
  if (i < 0 || combo->itemText(i) != combo->currentText()) {
    // A custodian is a whole number: any other text is refused, never sent.
    static const QRegularExpression kEntero(QStringLiteral("^[0-9]+$"));
    const bool valido = modoBusqueda != QLatin1String("n") || kEntero.match(texto).hasMatch();
    i = valido ? Funciones_Varias::UbiqueEnCombo(combo, texto, 0, modoBusqueda, QStringLiteral(" ")) : -1;
    if (i >= 0) plataforma::ElijaIndice(combo, i);
  }
  if (i >= 0) return true;
  plataforma::MsgBox(QString::fromUtf8(mensaje));
  return false;
}

void CIMAINSTRU::ValideContraparte(Ficha& f, QWidget* siguiente) {
  Ocupado[1] = false;
  if (Ocupado[0]) {
    Ocupado[0] = false;
    Funciones_Varias::EnfoqueSiPuede(siguiente);
    return;
  }
  if (f.Contraparte->text().isEmpty()) {
    Ocupado[1] = true;
    f.Contraparte->setFocus();
    return;
  }
  if (MuestreNombreContraparte(f)) {
    Funciones_Varias::EnfoqueSiPuede(siguiente);
    return;
  }
  Ocupado[1] = true;
  plataforma::MsgBox(QStringLiteral("Código de contraparte [") + f.Contraparte->text() + QStringLiteral("] incorrecto"));
  f.Contraparte->clear();
  f.Contraparte->setFocus();
}

bool CIMAINSTRU::MuestreNombreContraparte(Ficha& f) {
  if (!CAMPOS.I_o_M()) return true;
  f.NombreContraparte->setText(Int_Funciones::DevuelvaNombreContraparte(f.Contraparte->text()));
  return !f.NombreContraparte->text().isEmpty();
}

void CIMAINSTRU::VacieEmision(Ficha& f, bool conCodigos) {
  if (conCodigos)
    for (QLineEdit* c : {f.Nem_emi, f.Nem_ins, f.Cod_emi}) c->clear();
  f.Cod_mon->clear();
  f.Nom_ins->clear();
  plataforma::ElijaIndice(f.Cod_monCombo, -1);
}

// A line of the issue list into the tab's boxes, blanks included.
void CIMAINSTRU::LlenePorLinea(Ficha& f, const QString& linea, bool conIsin) {
  f.Nem_emi->setText(linea.mid(0, 5));
  f.Nem_ins->setText(linea.mid(6, 5));
  f.Cod_emi->setText(linea.mid(12, 12));
  f.Cod_mon->setText(linea.mid(66, 2));
  f.Nom_ins->setText(linea.mid(25, 40));
  f.Nom_ins->setCursorPosition(0);  // the name's start, not the blanks that pad it
  if (conIsin) f.Isin->setText(linea.mid(69, 12));
  Funciones_Varias::SincronizeCombo(f.Cod_mon, f.Cod_monCombo, 0, QStringLiteral("c"));
}

namespace cimainstru_campos_cpp {

// The candidate issues answered by a condition, one list line each.
QStringList LineasEmisiones(const QString& condicion) {
  ModUtil::EjecuteSql(QStringLiteral("select e.nem_emi,e.nem_ins,e.cod_emi,i.nom_ins,i.mon_ins,e.num_isi,m.des_mon") +
                      QString::fromLatin1(kFuenteEmisiones) + condicion);
  QStringList lineas;
  while (Funciones_Varias::HayFila()) {
    QStringList c;
    for (int k = 1; k <= 7; ++k) c << Funciones_Varias::DevuelvaColumna(k);
    lineas << LineaEmision(c);
  }
  return lineas;
}

void LleneLista(QComboBox* lista, const QStringList& lineas) {
  Funciones_Varias::VacieCombo(lista);
  for (const QString& l : lineas) plataforma::AgregueItem(lista, l);
}

}  // namespace cimainstru_campos_cpp

void CIMAINSTRU::BusqueEmisionPorIsin(Ficha& f) {
  const QString isin = f.Isin->text().trimmed();
  const QStringList lineas = cimainstru_campos_cpp::LineasEmisiones(QStringLiteral("\r\n and e.num_isi like ") +
                                             ModUtil::EncierreEnComillas(QLatin1Char('%') + isin + QLatin1Char('%')));
  if (lineas.isEmpty()) {
    VacieEmision(f, true);
    plataforma::MsgBox(QStringLiteral("Código de ISIN incorrecto o se encuentra inactivo"));
    f.Isin->setFocus();
    return;
  }
  cimainstru_campos_cpp::LleneLista(f.Emisiones, lineas);
  if (lineas.size() > 1) {
    f.Emisiones->show();
    f.Emisiones->setEnabled(true);
    plataforma::ElijaIndice(f.Emisiones, 0);
    f.Emisiones->setFocus();
    isinBuscado_ = f.Isin->text();
    eligiendoEmision_ = true;
    return;
  }
  f.Emisiones->hide();
  f.Emisiones->setEnabled(false);
  LlenePorLinea(f, lineas.front(), true);
  emisionUnica_ = true;
}

void CIMAINSTRU::BusqueEmisionPorCodigos(Ficha& f) {
  const QString serie = f.Cod_emi->text().trimmed(), emisor = f.Nem_emi->text().trimmed();
  const QString instrumento = f.Nem_ins->text().trimmed();
  if (!serie.isEmpty() && !emisor.isEmpty() && !instrumento.isEmpty()) {
    const QStringList lineas = cimainstru_campos_cpp::LineasEmisiones(
        QStringLiteral("\r\n and e.cod_emi=") + ModUtil::EncierreEnComillas(serie) + QStringLiteral("\r\n and e.nem_emi=") +
        ModUtil::EncierreEnComillas(f.Nem_emi->text()) + QStringLiteral("\r\n and e.nem_ins=") +
        ModUtil::EncierreEnComillas(f.Nem_ins->text()));
    if (!lineas.isEmpty()) {
      f.Isin->setText(lineas.front().mid(69, 12));
      f.Cod_mon->setText(lineas.front().mid(66, 2));
      f.Nom_ins->setText(lineas.front().mid(25, 40));
      f.Nom_ins->setCursorPosition(0);
      Funciones_Varias::SincronizeCombo(f.Cod_mon, f.Cod_monCombo, 0, QStringLiteral("c"));
      return;
    }
    f.Isin->clear();
    VacieEmision(f, false);
    Ocupado[2] = true;
    plataforma::MsgBox(QStringLiteral("Códigos para la emisión estandarizada (Serie - Emisor - Instrumento) incorrectos"));
    f.Nem_emi->setFocus();
    return;
  }
  if (serie.isEmpty() && emisor.isEmpty() && instrumento.isEmpty()) {
    if (!f.Isin->text().trimmed().isEmpty()) return BusqueEmisionPorIsin(f);
    plataforma::MsgBox(QStringLiteral("La identificación de la emisión a negociar es exigida"));
    Ocupado[2] = true;
    f.Isin->setFocus();
    return;
  }
  QString condicion = QStringLiteral("\r\n and e.cod_emi like ") +
                      ModUtil::EncierreEnComillas(QLatin1Char('%') + serie + QLatin1Char('%'));
  if (!emisor.isEmpty()) condicion += QStringLiteral("\r\n and e.nem_emi=") + ModUtil::EncierreEnComillas(emisor);
  if (!instrumento.isEmpty())
    condicion += QStringLiteral("\r\n and e.nem_ins=") + ModUtil::EncierreEnComillas(instrumento);
  const QStringList lineas = cimainstru_campos_cpp::LineasEmisiones(condicion);
  cimainstru_campos_cpp::LleneLista(f.Emisiones, lineas);
  if (lineas.isEmpty()) {
    f.Isin->clear();
    VacieEmision(f, false);
    plataforma::MsgBox(QStringLiteral("No existen emisiones acordes al criterio de búsqueda definido"));
    Ocupado[2] = true;
    f.Nem_emi->setFocus();
  } else if (lineas.size() > 1) {
    f.Emisiones->setEnabled(true);
    f.Emisiones->show();
    plataforma::ElijaIndice(f.Emisiones, 0);
    Ocupado[2] = true;
    f.Emisiones->setFocus();
  } else {
    LlenePorLinea(f, lineas.front(), true);
  }
}

void CIMAINSTRU::EntreSerie(Ficha& f, bool compra) {
  if (eligiendoEmision_) {
    f.Emisiones->show();
    f.Emisiones->setEnabled(true);
    for (QLineEdit* c : {f.Nem_emi, f.Nem_ins, f.Cod_emi}) c->clear();
    plataforma::ElijaIndice(f.Cod_monCombo, -1);
    f.Isin->setText(isinBuscado_);
    f.Emisiones->setFocus();
    eligiendoEmision_ = false;
    isinBuscado_.clear();
  } else if (compra && emisionUnica_) {
    emisionUnica_ = false;
    f.Facial->setFocus();
  } else if (compra && f.Emisiones->isVisible()) {
    f.Emisiones->setFocus();
  } else {
    Funciones_Varias::SeleccioneTexto(f.Cod_emi);
  }
}

void CIMAINSTRU::ValideFechaCierre() {
  if (!CAMPOS.I_o_M()) return;
  if (!Funciones_Varias::ValideFecha(txFecha_est_cierre, false, true, false, false)) return;
  const QString t = TipoInstruccion;
  QWidget* siguiente = nullptr;
  if (t == QLatin1String("41") || t == QLatin1String("4F")) siguiente = COM.Contraparte;
  if (t == QLatin1String("51") || t == QLatin1String("5F")) siguiente = VEN.Contraparte;
  if (QStringList{"10", "1C", "1R", "1D", "1F"}.contains(t)) siguiente = txINGValor_negociado;
  if (t == QLatin1String("90")) siguiente = txRETValor_negociado;
  if (siguiente && siguiente->isVisible() && siguiente->isEnabled()) siguiente->setFocus();
}

// An amount, face value or price: lowers the flag it raises, skips once on the flag it honours.
void CIMAINSTRU::ValideMonto(QWidget* caja, int honra, int levanta, const char* mensaje) {
  Ocupado[static_cast<std::size_t>(levanta)] = false;
  if (Ocupado[static_cast<std::size_t>(honra)]) {
    Ocupado[static_cast<std::size_t>(honra)] = false;
    return;
  }
  if (!CAMPOS.I_o_M() || cimainstru_campos_cpp::Valor(caja) > 0) return;
  Ocupado[static_cast<std::size_t>(levanta)] = true;
  plataforma::MsgBox(QString::fromUtf8(mensaje));
  caja->setFocus();
}

void CIMAINSTRU::ValideFechaNegociacion(Ficha& f) {
  if (Ocupado[4]) {
    Ocupado[4] = false;
    return;
  }
  if (CAMPOS.modo == QLatin1String("B")) return;
  if (!Funciones_Varias::ValideFecha(f.Fecha_negociacion, false, true, false, false)) return;
  if (Funciones_Varias::ConviertaFechaSql(f.Fecha_negociacion->text()) <
      Funciones_Varias::ConviertaFechaSql(txFecha_est_cierre->text()))
    return;
  plataforma::MsgBox(QStringLiteral("Fecha de negociación debe ser estrictamente inferior a la fecha de cierre"));
  f.Fecha_negociacion->setFocus();
}

void CIMAINSTRU::CopieTiempoProceso(QComboBox* combo) {
  const int i = plataforma::IndiceElegido(combo);
  txTiempo_proceso->setText(i < 0 ? QString() : combo->itemText(i).left(1));
}

void CIMAINSTRU::ValideMonedaCaja(QComboBox* combo, QLineEdit* codigo) {
  if (!CAMPOS.I_o_M() || combo->currentText().trimmed().isEmpty()) return;
  int i = -1;
  {
    const QString relleno =
        Funciones_Varias::Rellene(combo->currentText().left(2), 2, QStringLiteral("0"), false, true);
    i = Funciones_Varias::UbiqueEnCombo(combo, relleno, 0, QStringLiteral("c"), QStringLiteral(" "));
    if (i >= 0) plataforma::ElijaIndice(combo, i);
  }
  if (i >= 0) {
    codigo->setText(cimainstru_campos_cpp::Codigo(combo->currentText()));
    return;
  }
  plataforma::MsgBox(QStringLiteral("Código de moneda incorrecto"));
  combo->setFocus();
}

bool CIMAINSTRU::ValideBancoLocal() {
  if (TipoInstruccion != QLatin1String("90") || !CAMPOS.I_o_M()) return true;
  etNombreBancoLocal->setText(Funciones_Varias::DevuelvaNombreBanco(txNem_ban->text()));
  if (!etNombreBancoLocal->text().isEmpty()) return true;
  plataforma::MsgBox(QStringLiteral("Código de banco local incorrecto"));
  return false;
}

namespace cimainstru_campos_cpp {

void Habilite(std::initializer_list<QWidget*> controles, bool si) {
  for (QWidget* c : controles) c->setEnabled(si);
}

}  // namespace cimainstru_campos_cpp

void CIMAINSTRU::ActiveCuentaInternacional(bool aunSinMarca, bool enfoque) {
  if (veInternacional->isChecked()) {
    cimainstru_campos_cpp::Habilite({txNem_ban, txNum_cuenta_local}, false);
    etNombreBancoLocal->clear();
    txNem_ban->clear();
    txNum_cuenta_local->clear();
    cimainstru_campos_cpp::Habilite({txCod_pai, txCod_banco, txLocalizacion, txBranch_code, txNum_cuenta_internacional, txCod_beneficiario},
             true);
    if (enfoque) Funciones_Varias::EnfoqueSiPuede(txCod_pai);
    veLocal->setChecked(false);
  } else if (aunSinMarca) {
    veLocal->setChecked(true);
    ActiveCuentaLocal(false, enfoque);
  }
}

void CIMAINSTRU::ActiveCuentaLocal(bool aunSinMarca, bool enfoque) {
  if (veLocal->isChecked()) {
    cimainstru_campos_cpp::Habilite({txNem_ban, txNum_cuenta_local}, true);
    for (QLineEdit* c :
         {txCod_pai, txCod_banco, txLocalizacion, txBranch_code, txNum_cuenta_internacional, txCod_beneficiario}) {
      c->setEnabled(false);
      c->clear();
    }
    if (enfoque) Funciones_Varias::EnfoqueSiPuede(txNem_ban);
    veInternacional->setChecked(false);
  } else if (aunSinMarca) {
    veInternacional->setChecked(true);
    ActiveCuentaInternacional(false, enfoque);
  }
}

void CIMAINSTRU::MuestreBancoInternacional() {
  for (QLineEdit* c : {txCod_pai, txCod_banco, txLocalizacion, txBranch_code})
    if (c->text().isEmpty()) return etNombreBancoInternacional->clear();
  etNombreBancoInternacional->setText(Int_Funciones::DevuelvaNombreBancoInternacional(
      txCod_pai->text(), txCod_banco->text(), txLocalizacion->text(), txBranch_code->text()));
}

void CIMAINSTRU::MuestreTitularCuenta() {
  etTitularCuentaInternacional->setText(
      Int_Funciones::DevuelvaTitularCuenta(txCod_pai->text(), txCod_banco->text(), txLocalizacion->text(),
                                           txBranch_code->text(), txNum_cuenta_internacional->text()));
}

// The code is an int: read as 32 bits, so codes above 32767 find their beneficiary.
void CIMAINSTRU::MuestreBeneficiario() {
  bool encontrado = false;
  const std::int32_t codigo = ModUtil::LeaNumeroInicial(txCod_beneficiario->text()).Texto().toInt();
  etBeneficiarioCuenta->setText(Int_Funciones::DevuelvaNombreBeneficiario(
      txCod_pai->text(), txCod_banco->text(), txLocalizacion->text(), txBranch_code->text(),
      txNum_cuenta_internacional->text(), codigo, encontrado));
}

bool CIMAINSTRU::ValideMonedaCambio(QLineEdit* caja, QLabel* nombre) {
  if (!CAMPOS.I_o_M()) return true;
  if (caja->text().isEmpty()) {
    caja->setFocus();
    return false;
  }
  Funciones_Varias::RelleneCampo(caja, 2, QStringLiteral("0"), false, true);
  bool encontrado = false;
  nombre->setText(Funciones_Varias::DevuelvaNombreMoneda(caja->text(), encontrado));
  if (!nombre->text().isEmpty()) return true;
  plataforma::MsgBox(QStringLiteral("Código de moneda [") + caja->text() + QStringLiteral("] incorrecto"));
  caja->setText(QStringLiteral("  "));
  return false;
}
