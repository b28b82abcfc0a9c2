// The rules the pending-operation screen applies while the user types.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "foundation/CERUTINA_Servicios.h"
#include "foundation/Funciones_Varias.h"
#include "foundation/Funciones_Varias_Controles.h"
#include "foundation/ModUtil_Controles.h"
#include "foundation/ModUtil_Formatos.h"
#include "foundation/ModUtil_Literales.h"
#include "foundation/ModUtil_Parametros.h"
#include "foundation/ModUtil_Sesion.h"
#include "foundation/ModUtil_Teclas.h"
#include "local/capture/CEMODPEN.h"
#include "local/capture/ReglasOperacion.h"
#include "picklists/ConVal_Escoja.h"
#include "picklists/EtiquetaClic.h"
#include "platform/ui/CajaMascara.h"
#include "platform/ui/EventosFoco.h"
#include "platform/ui/FiltroTeclas.h"
#include "platform/ui/Mensajes.h"

using ModUtil::EncierreEnComillas;
using ModUtil::NumeroDecimal;
using ReglasOperacion::kFechaVacia;

namespace cemodpen_campos_cpp {

const QString& kSentoria = CEMODPEN::kSentoria;
const QString& kSalto = CEMODPEN::kSalto;
constexpr int kLargoMonto = 18;

void Avise(const QString& texto, bool pite = true) {
  if (pite) plataforma::Beep();
  plataforma::MsgBox(texto, plataforma::vbQuestion, kSentoria);
}

// Empties the box and gives it the focus back.
void Devuelva(QLineEdit* caja) {
  caja->clear();
  caja->setFocus();
}

bool HayFilaDe(const QString& sql) {
  ModUtil::EjecuteSql(sql);
  const bool hay = Funciones_Varias::HayFila();
  ModUtil::CanceleResultados();
  return hay;
}

// An empty box or one that is no number counts as 0.
NumeroDecimal Valor(const QLineEdit* caja) { return ModUtil::LeaNumero(caja->text()).value_or(NumeroDecimal()); }

bool Llena(const plataforma::CajaMascara* fecha) { return fecha->Texto() != kFechaVacia; }
// YYYYMMDD as a number, for comparing.
qlonglong Numero(const plataforma::CajaMascara* fecha) {
  return ReglasOperacion::FechaRegistro(fecha->Texto()).toLongLong();
}
qlonglong Numero(const QString& ddmmyyyy) { return ReglasOperacion::FechaRegistro(ddmmyyyy).toLongLong(); }

void Abrir(std::initializer_list<QWidget*> controles, bool abierto) {
  for (QWidget* w : controles) w->setEnabled(abierto);
}

}  // namespace cemodpen_campos_cpp

bool CEMODPEN::ModoAcciones() const { return Label11->text() != QLatin1String("Valor Facial:"); }

void CEMODPEN::InstaleTeclas() {
  using plataforma::InstaleFiltroTeclas;
  auto avance = [](QWidget* c) { InstaleFiltroTeclas(c, [c](int& t) { Funciones_Varias::AvanceConEnter(c, t); }); };
  for (QWidget* c : findChildren<QWidget*>())
    if (qobject_cast<QCheckBox*>(c) || qobject_cast<QRadioButton*>(c) || qobject_cast<QPushButton*>(c)) avance(c);
  for (auto* f : {mskFec_Operacion, mskFec_Venc, mskFec_Int, mskFec_Plazo, mskfec_emi})
    InstaleFiltroTeclas(f, [f](int& t) {
      if (t == 13) return Funciones_Varias::AvanceConEnter(f, t);
      if (t != 8 && t != '/' && (t < '0' || t > '9')) {
        plataforma::Beep();
        t = 0;
      }
    });
  for (QLineEdit* c : {txtNm_Emisor, txtDep_Compra, txtSuc_Compra, txtDep_Vendedor, txtSuc_Venta})
    InstaleFiltroTeclas(c, [c](int& t) {
      if (t == 13) return Funciones_Varias::AvanceConEnter(c, t);
      CERUTINA::FiltreTeclaLetra(t);
      ModUtil::FiltreTeclaCodigo(t);
    });
  InstaleFiltroTeclas(txtNm_Instru, [this](int& t) {
    if (t == 13) return Funciones_Varias::AvanceConEnter(txtNm_Instru, t);
    ModUtil::FiltreTeclaCodigo(t);
  });
  const std::pair<QLineEdit*, int> numericas[] = {{txtNum_Operacion, 0}, {txtPeriodo, 0}, {mskTasa_Facial, 4}, {txtPrecio, 2}};
  for (const auto& [c, decimales] : numericas)
    InstaleFiltroTeclas(c, [c, decimales](int& t) {
      if (t == 13) return Funciones_Varias::AvanceConEnter(c, t);
      ModUtil::AD(c, t, decimales);
    });
  InstaleFiltroTeclas(txtNm_Aval, [this](int& t) { Funciones_Varias::AvanceConEnter(txtNm_Aval, t); });
  // Amounts take 18 typed characters; their formatted text may be longer.
  for (QLineEdit* c : {txtVal_Facial, txtSaldo})
    InstaleFiltroTeclas(c, [c](int& t) {
      if (t == 13) return Funciones_Varias::AvanceConEnter(c, t);
      if (t >= ' ' && c->text().size() - c->selectedText().size() >= cemodpen_campos_cpp::kLargoMonto) t = 0;
    });

  for (QLineEdit* c : findChildren<QLineEdit*>()) plataforma::InstaleEntrada(c, [c] { ModUtil::Sel(c); });
  using plataforma::InstaleSalida;
  InstaleSalida(txtNum_Operacion, [this] { CargueNumero(); });
  InstaleSalida(txtNm_Emisor, [this] { SalgaEmisor(); });
  plataforma::InstaleEntrada(txtNm_Instru, [this] { EntreInstrumento(); });
  InstaleSalida(txtNm_Instru, [this] { SalgaInstrumento(); });
  InstaleSalida(txtNm_Aval, [this] { txtNm_Aval->setText(txtNm_Aval->text().toUpper()); });
  InstaleSalida(txtPeriodo, [this] { SalgaPeriodo(); });
  InstaleSalida(mskTasa_Facial, [this] { SalgaTasa(); });
  connect(txtVal_Facial, &QLineEdit::textChanged, this, [this] { CambieValorFacial(); });
  InstaleSalida(txtVal_Facial, [this] { SalgaValorFacial(); });
  InstaleSalida(txtSaldo, [this] { SalgaSaldo(); });
  InstaleSalida(txtDep_Compra, [this] { SalgaDepositante(txtDep_Compra, txtSuc_Compra, true); });
  InstaleSalida(txtSuc_Compra, [this] { SalgaSucursal(txtDep_Compra, txtSuc_Compra, true); });
  InstaleSalida(txtDep_Vendedor, [this] { SalgaDepositante(txtDep_Vendedor, txtSuc_Venta, false); });
  InstaleSalida(txtSuc_Venta, [this] { SalgaSucursal(txtDep_Vendedor, txtSuc_Venta, false); });
  InstaleSalida(mskFec_Operacion, [this] { SalgaFechaOperacion(); });
  InstaleSalida(mskFec_Venc, [this] { SalgaVencimiento(); });
  InstaleSalida(mskfec_emi, [this] { SalgaEmision(); });
  plataforma::InstaleEntrada(mskFec_Int, [this] { EntreIntereses(); });
  InstaleSalida(mskFec_Int, [this] { SalgaIntereses(); });

  auto lista = [](EtiquetaClic* e, std::function<void()> abra) {
    e->alClic = [e, abra] {
      if (e->isEnabled()) abra();
    };
  };
  for (EtiquetaClic* e : {lblDepCompra, lblSucCompra})
    lista(e, [this] { ConVal::EscojaDepositante(*txtDep_Compra, *txtSuc_Compra, false); });
  for (EtiquetaClic* e : {lblDepVenta, lblSucVenta})
    lista(e, [this] { ConVal::EscojaDepositante(*txtDep_Vendedor, *txtSuc_Venta, false); });
  for (EtiquetaClic* e : {lblEmisor, lblInstru})
    lista(e, [this] { ConVal::EscojaInstrumento(*txtNm_Emisor, *txtNm_Instru); });
}

void CEMODPEN::SalgaEmisor() {
  txtNm_Emisor->setText(txtNm_Emisor->text().toUpper());
  const QString emisor = txtNm_Emisor->text().trimmed(), instrumento = txtNm_Instru->text().trimmed();
  if (emisor.isEmpty() || instrumento.isEmpty()) {
    if (!emisor.isEmpty() && !cemodpen_campos_cpp::HayFilaDe(QStringLiteral("select nem_emi from marbo..CEMISORE where nem_emi = ") +
                                        EncierreEnComillas(emisor) + QStringLiteral(" and estado = 'A'"))) {
      cemodpen_campos_cpp::Avise(QStringLiteral(" Emisor no Existe !"));
      cemodpen_campos_cpp::Devuelva(txtNm_Emisor);
    }
    return;
  }
  if (!VerifiqueEmisorInstrumento()) {
    cemodpen_campos_cpp::Avise(QStringLiteral(" Emisor ") + emisor + QStringLiteral(" no tiene inscrito el intrumento ") + instrumento +
          QStringLiteral(", favor de hacer la relación"));
    txtNm_Emisor->clear();
  }
  if (!VerifiqueMultiplos()) {
    cemodpen_campos_cpp::Avise(QStringLiteral(" Emisor - Instrumento ") + txtNm_Emisor->text() + QStringLiteral(" - ") + instrumento +
          QStringLiteral(" no tiene registrados los multiplos"));
    txtNm_Emisor->clear();
  }
}

void CEMODPEN::EntreInstrumento() {
  if (!txtNm_Instru->text().isEmpty()) return;
  cemodpen_campos_cpp::Abrir({mskFec_Venc, mskFec_Int, lblVenc, lblInt, txtPrecio, lblPrecio, ckFluctuante, txtNm_Aval, lblAval}, true);
}

void CEMODPEN::SalgaInstrumento() {
  const QString emisor = txtNm_Emisor->text().trimmed(), instrumento = txtNm_Instru->text().trimmed();
  if (!emisor.isEmpty() && !instrumento.isEmpty()) {
    if (!VerifiqueEmisorInstrumento()) {
      cemodpen_campos_cpp::Avise(QStringLiteral(" Emisor ") + emisor + QStringLiteral("  no tiene inscrito el intrumento ") + instrumento +
            QStringLiteral(", favor de hacer la relación"));
      cemodpen_campos_cpp::Devuelva(txtNm_Instru);
    }
    if (!VerifiqueMultiplos()) {
      cemodpen_campos_cpp::Avise(QStringLiteral(" Emisor - Instrumento ") + emisor + QStringLiteral(" - ") + txtNm_Instru->text() +
            QStringLiteral(" no tiene registrados los multiplos"));
      cemodpen_campos_cpp::Devuelva(txtNm_Instru);
    }
  }
  if (txtNm_Instru->text().trimmed().isEmpty()) return;
  if (!cemodpen_campos_cpp::HayFilaDe(QStringLiteral("select nom_ins from marbo..CEINSTRU where nem_ins = ") +
                 EncierreEnComillas(txtNm_Instru->text().trimmed()) + QStringLiteral(" and estado = 'A'"))) {
    cemodpen_campos_cpp::Avise(QStringLiteral(" Instrumento no Existe "), false);
    cemodpen_campos_cpp::Devuelva(txtNm_Instru);
    return;
  }
  AjusteSegunInstrumento();
}

bool CEMODPEN::VerifiqueEmisorInstrumento() {
  return cemodpen_campos_cpp::HayFilaDe(QStringLiteral("SELECT nem_ins from marbo..CEINSVAL ") + QStringLiteral(" WHERE nem_emi = ") +
                   EncierreEnComillas(txtNm_Emisor->text().trimmed()) + QStringLiteral(" and nem_ins = ") +
                   EncierreEnComillas(txtNm_Instru->text().trimmed()) + QStringLiteral(" and estado = 'A'"));
}

bool CEMODPEN::VerifiqueMultiplos() {
  const QString emisor = EncierreEnComillas(txtNm_Emisor->text().trimmed());
  const QString instrumento = EncierreEnComillas(txtNm_Instru->text().trimmed());
  if (!cemodpen_campos_cpp::HayFilaDe(QStringLiteral(" select a.nem_ins from marbo..CEINSVAL a where a.nem_emi = ") + emisor +
                 QStringLiteral(" and a.nem_ins = ") + instrumento + QStringLiteral(" and a.gen_tit = 'S'")))
    return true;  // the issue generates no titles
  return cemodpen_campos_cpp::HayFilaDe(QStringLiteral("SELECT 1 from marbo..CEMULT") + QStringLiteral(" WHERE nem_emi = ") + emisor +
                   QStringLiteral(" and nem_ins = ") + instrumento + QStringLiteral(" and multiplos > 0"));
}

void CEMODPEN::AjusteSegunInstrumento() {
  const QString instrumento = txtNm_Instru->text().trimmed();
  if (instrumento.isEmpty()) return;
  ModUtil::EjecuteSql(QStringLiteral("exec marbo..sp_CUST_datos_instrumentos ") + QStringLiteral(" @nem_ins = ") +
                      EncierreEnComillas(instrumento));
  if (!Funciones_Varias::HayFila()) return;
  QStringList c{QString()};
  for (int i = 1; i <= 17; ++i) c << Funciones_Varias::DevuelvaColumna(i).trimmed();
  ModUtil::CanceleResultados();
  const auto S = [](const QString& v) { return v == QLatin1String("S"); };
  requiereEmision_ = S(c[17]);
  for (int i = 0; i < cbomoneda->count(); ++i)
    if (cbomoneda->itemText(i).left(2).trimmed() == c[3]) {
      cbomoneda->setCurrentIndex(i);
      break;
    }
  if (c[5] == QLatin1String("C")) {
    txtPrecio->setText(QStringLiteral("0.00"));
    for (QLineEdit* b : {txtPeriodo, mskTasa_Facial}) b->clear();
    mskFec_Int->FijeTexto(QString());
    cemodpen_campos_cpp::Abrir({txtPrecio, txtPeriodo, mskTasa_Facial, mskFec_Int, lblTasa, lblPeriodo, lblInt}, false);
    cemodpen_campos_cpp::Abrir({mskFec_Venc, mskfec_emi, lblVenc, lblEmision}, true);
  } else {
    if (c[6] == QLatin1String("2")) {
      for (QLineEdit* b : {txtPeriodo, mskTasa_Facial}) b->clear();
      mskFec_Int->FijeTexto(QString());
      mskFec_Venc->FijeTexto(QString());
      cemodpen_campos_cpp::Abrir({txtPeriodo, mskTasa_Facial, mskFec_Int, mskFec_Venc, lblPeriodo, lblTasa, lblInt, lblVenc}, false);
      txtPrecio->setEnabled(true);
      Label11->setText(QStringLiteral("Cantidad Acc.:"));
      Label22->setText(QStringLiteral("Cant. Certificados:"));
      cemodpen_campos_cpp::Abrir({mskfec_emi, lblEmision}, true);
    } else {
      txtPrecio->setText(QStringLiteral("0.00"));
      txtPrecio->setEnabled(false);
      Label11->setText(QStringLiteral("Valor Facial:"));
      Label22->setText(QStringLiteral("Saldo Pendiente:"));
      const QString tipo = c[7];
      const bool abre = tipo == QLatin1String("S") || tipo == QLatin1String("T");
      const bool vence = tipo == QLatin1String("V");
      if (abre || vence || tipo == QLatin1String("N")) {
        if (!abre) {
          for (QLineEdit* b : {txtPeriodo, mskTasa_Facial}) b->clear();
          mskFec_Int->FijeTexto(QString());
          if (!vence) mskFec_Venc->FijeTexto(QString());
        }
        cemodpen_campos_cpp::Abrir({txtPeriodo, mskTasa_Facial, lblPeriodo, lblTasa, mskFec_Int, lblInt}, abre);
        cemodpen_campos_cpp::Abrir({mskFec_Venc, lblVenc, mskfec_emi, lblEmision}, abre || vence);
      }
    }
    lblPrecio->setText(QStringLiteral("Precio:"));
    ckFluctuante->setEnabled(S(c[9]));
    ckFluctuante->setChecked(S(c[9]));
    if (S(c[15]) || S(c[8])) {
      cemodpen_campos_cpp::Abrir({txtNm_Aval, lblAval}, true);
      return;
    }
    if (c[9] == QLatin1String("N")) {
      lblAval->setEnabled(false);
      txtNm_Aval->clear();
      txtNm_Aval->setEnabled(false);
      return;
    }
  }
  if (S(c[9])) cemodpen_campos_cpp::Abrir({txtNm_Aval, lblAval}, false);
}

void CEMODPEN::SalgaPeriodo() {
  const NumeroDecimal valor = cemodpen_campos_cpp::Valor(txtPeriodo);
  if (valor > 0 && !ReglasOperacion::PeriodicidadPermitida(valor)) {
    cemodpen_campos_cpp::Avise(QStringLiteral(" La Perioricidad ") + txtPeriodo->text() +
              QStringLiteral(" es diferente de 0, 1, 2, 3, 4, 6, 12, 84 ") + QStringLiteral(" Revise sus valores "),
          false);
    cemodpen_campos_cpp::Devuelva(txtPeriodo);
    return;
  }
  if (txtNm_Emisor->text().isEmpty() || txtNm_Instru->text().isEmpty() || valor <= 0) return;
  txtPeriodo->setText(ModUtil::FormateeConMascara(valor, QStringLiteral("00")));
  ReglaFluctuante(false);
}

bool CEMODPEN::ReglaFluctuante(bool despuesDeCarga) {
  if (!cemodpen_campos_cpp::HayFilaDe(QStringLiteral("select 1 from marbo..CEINSFLU ") + QStringLiteral(" where nem_emi = ") +
                 EncierreEnComillas(txtNm_Emisor->text().trimmed()) + QStringLiteral(" and nem_ins = ") +
                 EncierreEnComillas(txtNm_Instru->text().trimmed()) + QStringLiteral(" and perio = ") +
                 ModUtil::FormateeNumeroSql(txtPeriodo->text())))
    return false;
  lblAval->setText(QStringLiteral("Premio"));
  mskTasa_Facial->setEnabled(false);
  (despuesDeCarga ? static_cast<QWidget*>(lblAval) : lblTasa)->setEnabled(false);
  return true;
}

void CEMODPEN::SalgaTasa() {
  mskTasa_Facial->setText(ModUtil::FormateeConMascara(mskTasa_Facial->text(), QStringLiteral("#0.0000")));
}

void CEMODPEN::CambieValorFacial() { txtSaldo->setText(QStringLiteral("0")); }

void CEMODPEN::MensajeExceso() {
  plataforma::Beep();
  plataforma::MsgBox(ModoAcciones() ? QStringLiteral(" Certificados ") + txtSaldo->text() +
                                          QStringLiteral(" es Mayor que la cantidad de Acciones ") +
                                          txtVal_Facial->text().trimmed()
                                    : QStringLiteral(" Saldo ") + txtSaldo->text() +
                                          QStringLiteral(" es Mayor al Valor facial ") + txtVal_Facial->text().trimmed(),
                     plataforma::vbQuestion, cemodpen_campos_cpp::kSentoria);
}

namespace cemodpen_campos_cpp {

// Amounts are typed freely: a text that is no number is refused here, before anything is sent.
bool AmountOk(QLineEdit* caja) {
  if (caja->text().trimmed().isEmpty() || ModUtil::LeaNumero(caja->text())) return true;
  plataforma::Beep();
  plataforma::MsgBox(QStringLiteral(" El monto ") + caja->text().trimmed() +
                         QStringLiteral(" no es un número válido, favor verifique"),
                     plataforma::vbQuestion, kSentoria);
  Devuelva(caja);
  return false;
}

QString MascaraMonto(bool acciones) {
  return acciones ? QStringLiteral("###,###,###,###,##0") : QStringLiteral("###,###,###,###,##0.00");
}

}  // namespace cemodpen_campos_cpp

void CEMODPEN::SalgaValorFacial() {
  if (!cemodpen_campos_cpp::AmountOk(txtVal_Facial)) return;
  if (!txtVal_Facial->text().trimmed().isEmpty())
    txtVal_Facial->setText(ModUtil::FormateeConMascara(cemodpen_campos_cpp::Valor(txtVal_Facial), cemodpen_campos_cpp::MascaraMonto(ModoAcciones())));
  const NumeroDecimal facial = cemodpen_campos_cpp::Valor(txtVal_Facial), saldo = cemodpen_campos_cpp::Valor(txtSaldo);
  if (ReglasOperacion::ExcedeMaximo(facial)) {
    cemodpen_campos_cpp::Avise(QStringLiteral(" Monto de operación ") + txtVal_Facial->text() +
              QStringLiteral(" es mayor al máximo permitido 922,337,203,685,477.50"),
          false);
    txtVal_Facial->setText(QStringLiteral("0"));
    txtSaldo->setText(QStringLiteral("0"));
    txtVal_Facial->setFocus();
    return;
  }
  if (facial > 0 && saldo.EsCero()) {
    if (ModoAcciones()) return;
    txtSaldo->setText(txtVal_Facial->text());
    if (mskFec_Venc->isEnabled()) mskFec_Venc->setFocus();
  } else if ((txtVal_Facial->text().isEmpty() || txtSaldo->text().isEmpty()) && facial.EsCero()) {
    txtSaldo->setText(ModoAcciones() ? QStringLiteral("0") : QStringLiteral("0.0"));
  } else if (facial < saldo) {
    MensajeExceso();
    cemodpen_campos_cpp::Devuelva(txtVal_Facial);
  }
}

void CEMODPEN::SalgaSaldo() {
  if (!cemodpen_campos_cpp::AmountOk(txtSaldo)) return;
  if (!txtSaldo->text().trimmed().isEmpty())
    txtSaldo->setText(ModUtil::FormateeConMascara(cemodpen_campos_cpp::Valor(txtSaldo), cemodpen_campos_cpp::MascaraMonto(ModoAcciones())));
  if (!txtVal_Facial->text().trimmed().isEmpty() && cemodpen_campos_cpp::Valor(txtVal_Facial) < cemodpen_campos_cpp::Valor(txtSaldo)) {
    MensajeExceso();
    cemodpen_campos_cpp::Devuelva(txtSaldo);
  }
}

void CEMODPEN::SalgaDepositante(QLineEdit* dep, QLineEdit* suc, bool compra) {
  dep->setText(dep->text().toUpper());
  const QString codigo = dep->text().trimmed();
  if (codigo.isEmpty()) return;
  if (!cemodpen_campos_cpp::HayFilaDe(QStringLiteral(" select distinct nem_dep from marbo..CEDEPOSI WHERE nem_dep = ") +
                 EncierreEnComillas(codigo))) {
    cemodpen_campos_cpp::Avise(compra ? QStringLiteral(" Depositante Comprador ") + codigo + QStringLiteral("  no se encuentra inscrito ")
                 : QStringLiteral(" Depositante Vendedor  ") + codigo + QStringLiteral("  no esta inscrito "));
    cemodpen_campos_cpp::Devuelva(dep);
    return;
  }
  suc->setText(codigo);
  ModUtil::Sel(suc);
  const QString empresa = ModUtil::DevuelvaParametro("t");
  if (!compra && !EsBolsa() && codigo != empresa) {
    cemodpen_campos_cpp::Avise(QStringLiteral(" El Depositante ") + empresa + QStringLiteral(" no puede incluir datos de otro Depositante"));
    cemodpen_campos_cpp::Devuelva(dep);
  }
}

void CEMODPEN::SalgaSucursal(QLineEdit* dep, QLineEdit* suc, bool compra) {
  suc->setText(suc->text().toUpper());
  const QString depositante = dep->text().trimmed(), sucursal = suc->text().trimmed();
  if (!depositante.isEmpty() && !sucursal.isEmpty() &&
      !cemodpen_campos_cpp::HayFilaDe(QStringLiteral("select nem_dep from marbo..CEDEPOSI ") + QStringLiteral(" where nem_dep = ") +
                 EncierreEnComillas(depositante) + QStringLiteral(" and nem_suc = ") + EncierreEnComillas(sucursal))) {
    cemodpen_campos_cpp::Avise((compra ? QStringLiteral(" Depositante Comprador ") : QStringLiteral(" Depositante Vendedor ")) + depositante +
          QStringLiteral("  no tiene inscrito a la Sucursal ") + sucursal);
    cemodpen_campos_cpp::Devuelva(suc);
    return;
  }
  const QString propia = ModUtil::DevuelvaParametro("e");
  if (!compra && !EsBolsa() && !sucursal.isEmpty() && sucursal != propia) {
    cemodpen_campos_cpp::Avise(QStringLiteral(" La Sucursal de Venta ") + propia + QStringLiteral(" no puede incluir datos de otra Sucursal "));
    cemodpen_campos_cpp::Devuelva(suc);
  }
}

namespace cemodpen_campos_cpp {

// Runs the masked-date check; answers whether the box still holds a date.
bool FechaValida(plataforma::CajaMascara* caja) {
  if (caja->Texto() == kFechaVacia) return false;
  CERUTINA::ValideFechaMascara(*caja);
  return caja->Texto() != kFechaVacia;
}

void DevuelvaFecha(plataforma::CajaMascara* caja) {
  caja->FijeTexto(QString());
  caja->setFocus();
}

}  // namespace cemodpen_campos_cpp

void CEMODPEN::SalgaFechaOperacion() {
  if (!cemodpen_campos_cpp::FechaValida(mskFec_Operacion) || cemodpen_campos_cpp::Numero(mskFec_Operacion) <= cemodpen_campos_cpp::Numero(hoy_)) return;
  plataforma::Beep();
  plataforma::MsgBox(QStringLiteral("Fecha de Operación ") + mskFec_Operacion->Texto() + QStringLiteral(" es Mayor a ") +
                         cemodpen_campos_cpp::kSalto + QStringLiteral(" Fecha Actual  ") + hoy_,
                     plataforma::vbQuestion, cemodpen_campos_cpp::kSentoria);
  mskFec_Operacion->setEnabled(true);
  mskFec_Operacion->setFocus();
}

void CEMODPEN::SalgaVencimiento() {
  if (!cemodpen_campos_cpp::FechaValida(mskFec_Venc) || cemodpen_campos_cpp::Numero(mskFec_Venc) >= cemodpen_campos_cpp::Numero(hoy_)) return;
  cemodpen_campos_cpp::Avise(QStringLiteral("Fecha de Vencimiento ") + mskFec_Venc->Texto() + QStringLiteral(" es Menor a ") + cemodpen_campos_cpp::kSalto +
        QStringLiteral(" Fecha Actual  ") + hoy_);
  cemodpen_campos_cpp::DevuelvaFecha(mskFec_Venc);
}

void CEMODPEN::SalgaEmision() {
  if (!cemodpen_campos_cpp::FechaValida(mskfec_emi) || !cemodpen_campos_cpp::Llena(mskFec_Venc) || cemodpen_campos_cpp::Numero(mskFec_Venc) > cemodpen_campos_cpp::Numero(mskfec_emi)) return;
  cemodpen_campos_cpp::Avise(QStringLiteral("Fecha de Emisión ") + mskfec_emi->Texto() + QStringLiteral(" no debe ser mayor o igual a ") +
        cemodpen_campos_cpp::kSalto + QStringLiteral(" Fecha de Vencimiento  ") + mskFec_Venc->Texto());
  cemodpen_campos_cpp::DevuelvaFecha(mskfec_emi);
}

void CEMODPEN::EntreIntereses() {
  const NumeroDecimal periodo = cemodpen_campos_cpp::Valor(txtPeriodo);
  if (!cemodpen_campos_cpp::Llena(mskFec_Venc) || periodo <= 0) return;
  const QString hoy = ModUtil::DevuelvaValor(QStringLiteral("select convert(char(10),getdate(),103) "));
  const auto propuesta = ReglasOperacion::PropongaFechaIntereses(
      QDate::fromString(mskFec_Venc->Texto(), QStringLiteral("dd-MM-yyyy")), periodo.Redondeado(0).enteros.toInt(),
      QDate::fromString(hoy.trimmed(), QStringLiteral("dd/MM/yyyy")));
  if (!propuesta.fecha.isValid()) return;
  mskFec_Int->FijeTexto(propuesta.fecha.toString(QStringLiteral("dd-MM-yyyy")));
  if (propuesta.focoAceptar) CmdAceptar->setFocus();
}

void CEMODPEN::SalgaIntereses() {
  if (!cemodpen_campos_cpp::FechaValida(mskFec_Int)) return;
  if (mskFec_Venc->isEnabled() && cemodpen_campos_cpp::Llena(mskFec_Venc) && cemodpen_campos_cpp::Numero(mskFec_Venc) < cemodpen_campos_cpp::Numero(mskFec_Int)) {
    cemodpen_campos_cpp::Avise(QStringLiteral("Fecha de Intereses ") + mskFec_Int->Texto() + QStringLiteral(" es Mayor a ") + cemodpen_campos_cpp::kSalto +
          QStringLiteral(" Fecha de Vencimiento  ") + mskFec_Venc->Texto());
    cemodpen_campos_cpp::DevuelvaFecha(mskFec_Int);
    return;
  }
  BusqueTasaPrevia();
}

void CEMODPEN::BusqueTasaPrevia() {
  ModUtil::EjecuteSql(QStringLiteral("exec marbo..sp_CUST_tasa_previa ") +
                      EncierreEnComillas(txtNm_Emisor->text().trimmed()) + QStringLiteral(" , ") +
                      EncierreEnComillas(txtNm_Instru->text().trimmed()) + QStringLiteral(" , ") +
                      ModUtil::FormateeNumeroSql(txtPeriodo->text()) + QStringLiteral(" , ") +
                      EncierreEnComillas(ReglasOperacion::FechaRegistro(mskFec_Int->Texto())) + QStringLiteral(" , ") +
                      EncierreEnComillas(txtNm_Aval->text().trimmed()));
  if (!Funciones_Varias::HayFila()) return;
  const QString tasa = Funciones_Varias::DevuelvaColumna(1);
  ModUtil::CanceleResultados();
  const auto valor = ModUtil::LeaNumero(tasa);
  if (valor && *valor > 0) mskTasa_Facial->setText(ModUtil::FormateeConMascara(*valor, QStringLiteral("#0.0000")));
}
