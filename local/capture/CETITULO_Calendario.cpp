// The generated schedules of the title-typing screen: the amortisation flow when the coupon
// grid gets the focus, the consecutive coupons of a title and the consecutive runs of titles.
// The arithmetic is CalendarioPagos'; here its rows go into the grids. A dialog's answer is read
// once, as soon as its modal display ends, and the dialog goes with it.
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "foundation/ModUtil_Formatos.h"
#include "local/capture/CEAMOCON.h"
#include "local/capture/CECUPCON.h"
#include "local/capture/CETITCON.h"
#include "local/capture/CETITULO.h"
#include "local/capture/GlobalesTitulos.h"
#include "platform/ui/Cuadricula.h"
#include "platform/ui/EjecutorModal.h"

using ModUtil::LeaNumeroInicial;

namespace cetitulo_calendario_cpp {

QString DoceDigitos(qint64 numero) { return QStringLiteral("%1").arg(numero, 12, 10, QLatin1Char('0')); }
qint64 Entero(const QString& texto) {
  return LeaNumeroInicial(texto).Redondeado(0, ModUtil::Redondeo::Trunque).Texto().toLongLong();
}
bool Blanca(const plataforma::Cuadricula* g, int fila) {
  return CETITULO::Vacia(g->Texto(fila, 0)) && LeaNumeroInicial(g->Texto(fila, 1)).EsCero() &&
         CETITULO::Vacia(g->Texto(fila, 2));
}
QString Existe(const QRadioButton* si) { return si->isChecked() ? QStringLiteral("S") : QStringLiteral("N"); }

}  // namespace cetitulo_calendario_cpp

CalendarioPagos& CETITULO::Calendario() {
  calendario_.fec_int = fec_int;
  calendario_.perio = perio;
  calendario_.FEC_VEN = FEC_VEN->text();
  calendario_.instrumento = NEM_INS->text();
  calendario_.Porcentaje = Porcentaje->text();
  calendario_.TasaImpuesto = TasaImpuesto;
  calendario_.FechaPeriodo = FechaPeriodo;
  calendario_.MesesAcumulados = MesesAcumulados;
  calendario_.DiasAcumulados = DiasAcumulados;
  return calendario_;
}

void CETITULO::DevuelvaCalendario() {
  FechaPeriodo = calendario_.FechaPeriodo;
  MesesAcumulados = calendario_.MesesAcumulados;
  DiasAcumulados = calendario_.DiasAcumulados;
}

TituloCalendario CETITULO::TituloActual() const {
  const int f = PRINCIPAL->FilaActual();
  return TituloCalendario::DeCeldas(PRINCIPAL->Texto(f, kValorFacial), PRINCIPAL->Texto(f, kVencimiento),
                                    PRINCIPAL->Texto(f, kTasa), PRINCIPAL->Texto(f, kPer), PRINCIPAL->Texto(f, kIndExe));
}

std::vector<FilaPago> CETITULO::FilasPago(const plataforma::Cuadricula* grilla) const {
  std::vector<FilaPago> filas;
  for (int f = 0; f < grilla->CantidadFilas(); ++f)
    filas.push_back({grilla->Texto(f, 0), grilla->Texto(f, 1), grilla->Texto(f, 2), grilla->Texto(f, 3)});
  return filas;
}

void CETITULO::Llene(plataforma::Cuadricula* grilla, const std::vector<FilaPago>& filas, bool cupones) {
  grilla->Limpie();
  for (const FilaPago& f : filas) {
    QStringList celdas{f.numero, f.monto, f.fecha};
    if (cupones) celdas << f.existe;
    grilla->AgregueFila(celdas);
  }
  if (!filas.empty()) grilla->FijeFilaActual(0, 0);
}

void CETITULO::EnfoqueCupon() {
  if (CUPON->isEnabled() && CUPON->CantidadFilas() > 0)
    CUPON->setFocus();
  else if (PRINCIPAL->isEnabled())
    PRINCIPAL->setFocus();
}

// A title that amortises and has no amortisation yet asks for its schedule; a schedule that
// misses the face value brings the dialog back with what was typed.
void CETITULO::EntreCupon() {
  PRINCIPAL->FijeFilaActual(PRINCIPAL->FilaActual(), kNumTit);
  if (!ModoTitulos()) return;
  gDepositanteTitulos = NEM_INS->text();  // still read by other screens
  if (!cetitulo_calendario_cpp::Blanca(AMORT, AMORT->FilaActual()) || ind_amo != QLatin1String("S")) return;
  CEAMOCON dialogo(NEM_INS->text(), this);
  for (;;) {
    plataforma::MuestreModal(dialogo);
    if (dialogo.Tag == QLatin1String("2")) {
      if (PRINCIPAL->isEnabled()) PRINCIPAL->setFocus();
      return;
    }
    if (dialogo.Tag != QLatin1String("1") || GenereAmortizaciones(dialogo)) return;
    dialogo.Tag = QStringLiteral("0");
  }
}

bool CETITULO::GenereAmortizaciones(const CEAMOCON& dialogo) {
  CalendarioPagos& cal = Calendario();
  const auto r = cal.GenereAmortizaciones(TituloActual(), dialogo.primero->text(), dialogo.Fecha->text(),
                                          dialogo.Monto->text());
  fec_pri = cal.fec_pri;
  AMORT->Limpie();
  if (!r.cuadra) return false;
  Llene(AMORT, r.filas, false);
  if (!cetitulo_calendario_cpp::Blanca(CUPON, CUPON->FilaActual())) return true;
  CECUPCON cupones(this);
  plataforma::MuestreModal(cupones);
  if (cupones.Tag == QLatin1String("1")) {
    Calendario().ExisteCupon = cetitulo_calendario_cpp::Existe(cupones.Si);
    Llene(CUPON, calendario_.CuponesTrasAmortizaciones(TituloActual(), FilasPago(AMORT), AMORT->FilaActual(),
                                                       cupones.primero->text()),
          true);
    DevuelvaCalendario();
  } else if (cupones.Tag == QLatin1String("2")) {
    EnfoqueCupon();
  }
  return true;
}

void CETITULO::CONSECUTIVOS_Click() {
  if (!ModoTitulos() || CUPON->CantidadFilas() == 0 || !CUPON->isEnabled()) {
    if (PRINCIPAL->isEnabled()) PRINCIPAL->setFocus();
    return;
  }
  CECUPCON dialogo(this);
  plataforma::MuestreModal(dialogo);
  GenereCupones(dialogo);
}

void CETITULO::GenereCupones(const CECUPCON& dialogo) {
  if (dialogo.Tag == QLatin1String("1")) {
    CalendarioPagos& cal = Calendario();
    cal.ExisteCupon = cetitulo_calendario_cpp::Existe(dialogo.Si);
    CUPON->Limpie();
    const auto r = cal.GenereCupones(TituloActual(), FilasPago(AMORT), AMORT->FilaActual(), dialogo.primero->text());
    Llene(CUPON, r.filas, true);
    DevuelvaCalendario();
  } else if (dialogo.Tag != QLatin1String("2")) {
    return;
  }
  EnfoqueCupon();
}

void CETITULO::Consecutivos_Click(bool titulos) {
  if (!ModoTitulos() || ind_amo == QLatin1String("S") || PRINCIPAL->CantidadFilas() == 0 || !PRINCIPAL->isEnabled())
    return;
  CETITCON dialogo(ind_fec, this);
  plataforma::MuestreModal(dialogo);
  CambioPendiente = FilaCambio = 0;
  if (dialogo.Tag == QLatin1String("1")) {
    CorraConsecutivos(dialogo, titulos);
    if (PRINCIPAL->CantidadFilas() > 0) MuestreSaldo();
  } else if (dialogo.Tag != QLatin1String("2")) {
    return;
  }
  if (PRINCIPAL->isEnabled() && PRINCIPAL->CantidadFilas() > 0) PRINCIPAL->setFocus();
}

// Numbers every title row from the first number, gives each its coupons and saves it; the run
// stops at the first title whose save did not go through (a duplicate also resets the screen),
// so that no cleared row is numbered and saved after it.
void CETITULO::CorraConsecutivos(const CETITCON& dialogo, bool titulos) {
  qint64 titulo = cetitulo_calendario_cpp::Entero(dialogo.Titulo1->text());
  qint64 cupon = cetitulo_calendario_cpp::Entero(dialogo.cupon1->text());
  for (int i = 0; i < PRINCIPAL->CantidadFilas(); ++i, ++titulo) {
    PRINCIPAL->FijeFilaActual(i, kNumTit);
    const QString numero = cetitulo_calendario_cpp::DoceDigitos(titulo);
    PRINCIPAL->FijeTexto(i, kNumTit, numero);
    CUPON->Limpie();
    if (ConCupones()) {
      CalendarioPagos& cal = Calendario();
      cal.ExisteCupon = cetitulo_calendario_cpp::Existe(dialogo.Si);
      const auto r = cal.CuponesConsecutivos(TituloActual(), titulos ? cetitulo_calendario_cpp::Entero(dialogo.cupon1->text()) : cupon, titulos);
      Llene(CUPON, r.filas, true);
      DevuelvaCalendario();
      if (!r.completo) return;
      if (!r.filas.empty()) cupon = cetitulo_calendario_cpp::Entero(r.filas.back().numero) + 1;
    } else {
      FechaPeriodo = fec_int;
      CUPON->AgregueFila({QStringLiteral("0"), QString(), QString(), QString()});
    }
    PRINCIPAL->FijeFilaActual(i, kNumTit);
    CmdAceptar_Click();
    if (PRINCIPAL->CantidadFilas() <= i || PRINCIPAL->Texto(i, kTitDig) != numero) return;
  }
}
