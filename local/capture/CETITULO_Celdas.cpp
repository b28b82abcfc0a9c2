// The cell rules of the three grids of the title-typing screen: the keys each column takes, the
// checks when a cell is left, the row change that loads a title's coupons and amortisations,
// and the delete of one amortisation line.
#include <QLineEdit>
#include <QPushButton>

#include "foundation/CERUTINA_Servicios.h"
#include "foundation/Funciones_Varias.h"
#include "foundation/ModUtil_Formatos.h"
#include "foundation/ModUtil_Literales.h"
#include "foundation/ModUtil_Parametros.h"
#include "foundation/ModUtil_PrimeraFila.h"
#include "foundation/ModUtil_Sesion.h"
#include "local/capture/CETITULO.h"
#include "local/capture/FechaDigitada.h"
#include "platform/ui/Cuadricula.h"
#include "platform/ui/Mensajes.h"
#include "shell/CEACCESS.h"

using ModUtil::EncierreEnComillas;
using ModUtil::LeaNumeroInicial;
using ModUtil::NumeroDecimal;

namespace cetitulo_celdas_cpp {

QString L(const QString& texto) { return EncierreEnComillas(texto); }
QString AnioMesDia(const QString& ddmmyyyy) { return ddmmyyyy.mid(6, 4) + ddmmyyyy.mid(3, 2) + ddmmyyyy.left(2); }

void Avise(const QString& texto, int icono = plataforma::vbQuestion, bool pite = false) {
  if (pite) plataforma::Beep();
  plataforma::MsgBox(texto, icono, CETITULO::kSentoria);
}

// Whether another row holds the same number: a blank number repeats nothing.
bool Repetido(const plataforma::Cuadricula* g, int fila) {
  const QString numero = g->Texto(fila, 0).trimmed();
  if (numero.isEmpty()) return false;
  for (int f = 0; f < g->CantidadFilas(); ++f)
    if (f != fila && g->Texto(f, 0).trimmed() == numero) return true;
  return false;
}

// The keys a column takes: digits (or the four letters of "Existe") and one extra character.
struct ReglaTecla {
  bool digitos;
  char extra;
  bool letras;
  bool pite;
};
std::optional<ReglaTecla> Regla(const QString& grilla, int columna) {
  if (grilla == QLatin1String("PRINCIPAL")) {
    if (columna == CETITULO::kNumTit) return ReglaTecla{true, 0, false, true};
    if (columna == CETITULO::kVencimiento) return ReglaTecla{true, '/', false, false};
    return std::nullopt;
  }
  switch (columna) {
    case 0: return ReglaTecla{true, 0, false, true};
    case 1: return ReglaTecla{true, '.', false, true};
    case 2: return ReglaTecla{true, '/', false, true};
    case 3:
      if (grilla == QLatin1String("CUPON")) return ReglaTecla{false, 0, true, true};
      break;
  }
  return std::nullopt;
}

}  // namespace cetitulo_celdas_cpp

bool CETITULO::ConCupones() const {
  return LeaNumeroInicial(tas_fac) > 0 && ind_fec != QLatin1String("N") && ind_fec != QLatin1String("V");
}

void CETITULO::ConecteCeldas() {
  for (auto* g : {PRINCIPAL, CUPON, AMORT})
    connect(g, &plataforma::Cuadricula::TeclaCelda, this, [this, g](int, int columna, int& tecla) {
      TeclaCelda(g, columna, tecla);
    });
  // The grid also sends each leave and row change without its rows: one handler each is enough.
  connect(PRINCIPAL, &plataforma::Cuadricula::SalidaCelda, this, [this](int f) { SalgaCeldaPrincipal(f); });
  connect(CUPON, &plataforma::Cuadricula::SalidaCelda, this, [this](int f) { SalgaCeldaCupon(f); });
  connect(AMORT, &plataforma::Cuadricula::SalidaCelda, this, [this](int f) { SalgaCeldaAmort(f); });
  connect(PRINCIPAL, &plataforma::Cuadricula::CambioDeFila, this, [this](int a, int n) { CambieFila(a, n); });
  connect(CUPON, &plataforma::Cuadricula::Enfocada, this, [this] { EntreCupon(); });
  connect(BORRA_AMORT, &QPushButton::clicked, this, [this] { BORRA_AMORT_Click(); });
  connect(CONSECUTIVOS, &QPushButton::clicked, this, [this] { CONSECUTIVOS_Click(); });
  connect(Titulos, &QPushButton::clicked, this, [this] { Consecutivos_Click(true); });
  connect(Titucupones, &QPushButton::clicked, this, [this] { Consecutivos_Click(false); });
}

void CETITULO::TeclaCelda(plataforma::Cuadricula* grilla, int columna, int& tecla) {
  if (tecla == 13) return EnterCelda(grilla, columna, tecla);
  if (tecla == 8 || tecla == 0) return;
  const auto regla = cetitulo_celdas_cpp::Regla(grilla->objectName(), columna);
  if (!regla) return;
  // An instrument whose titles the issuer numbers takes no typed title number.
  if (grilla == PRINCIPAL && columna == kNumTit && TitulosGenerados()) {
    tecla = 0;
    AviseTitulosGenerados();
    return;
  }
  const bool digito = tecla >= '0' && tecla <= '9';
  const bool letra = tecla == 'S' || tecla == 's' || tecla == 'N' || tecla == 'n';
  if ((regla->digitos && digito) || (regla->letras && letra)) {
    CambioPendiente = 1;
    FilaCambio = PRINCIPAL->FilaActual();
    return;
  }
  if (regla->extra != 0 && tecla == regla->extra) return;
  if (regla->pite) plataforma::Beep();
  tecla = 0;
}

// Enter moves through a title: from "Per" to its coupons, along a complete coupon or
// amortisation row to a new one; elsewhere it acts as Tab.
void CETITULO::EnterCelda(plataforma::Cuadricula* grilla, int columna, int& tecla) {
  const auto tab = [&tecla] {
    tecla = 0;
    CERUTINA::EnvieTeclas(QStringLiteral("{TAB}"));
  };
  const int f = grilla->FilaActual();
  if (grilla == PRINCIPAL) {
    if (columna != kPer) return;
    tecla = 0;
    if (CUPON->CantidadFilas() > 0 && CUPON->isEnabled()) {
      CUPON->FijeFilaActual(CUPON->FilaActual(), kNumCup);
      CUPON->setFocus();
    } else if (CmdAceptar->isEnabled()) {
      CmdAceptar->setFocus();
    }
  } else if (grilla == CUPON) {
    if (columna == kNumCup && Vacia(CUPON->Texto(f, kNumCup))) {
      tecla = 0;
      return;
    }
    if (!ModoTitulos()) return;
    bool completa = columna == kExiste;
    for (int c = kNumCup; completa && c <= kExiste; ++c) completa = !Vacia(CUPON->Texto(f, c));
    const QString vencimiento = PRINCIPAL->Texto(PRINCIPAL->FilaActual(), kVencimiento);
    if (!completa || cetitulo_celdas_cpp::AnioMesDia(CUPON->Texto(f, kVencimientoCupon)) >= cetitulo_celdas_cpp::AnioMesDia(vencimiento)) return tab();
    tecla = 0;
    AgregueCuponVacio();
    CUPON->ActiveCelda(f + 1, kNumCup);
  } else if (columna != kVencimientoAmort) {
    tab();
  } else {
    tecla = 0;
    const bool completa = !Vacia(AMORT->Texto(f, kNumAmo)) && !Vacia(AMORT->Texto(f, kVencimientoAmort)) &&
                          LeaNumeroInicial(AMORT->Texto(f, kValorAmort)) > 0;
    if (completa && f == AMORT->CantidadFilas() - 1) AMORT->AgregueFila({QString(), QString(), QString()});
    AMORT->ActiveCelda(f + 1, kNumAmo);
  }
}

void CETITULO::SalgaCeldaPrincipal(int fila) {
  const int columna = PRINCIPAL->ColumnaActual();
  if (columna == kVencimiento) return SalgaFechaPaquete(fila);
  if (columna != kNumTit) return;
  if (cetitulo_celdas_cpp::Repetido(PRINCIPAL, fila)) {
    cetitulo_celdas_cpp::Avise(QStringLiteral(" Número de Título ya existe "));
    PRINCIPAL->FijeTexto(fila, kNumTit, QString());
    PRINCIPAL->FijeFilaActual(fila, kNumTit);
    return;
  }
  PRINCIPAL->FijeFilaActual(fila, kValorFacial);
  if (ModoTitulos() && ConCupones()) {
    CUPON->Limpie();
    AMORT->Limpie();
    if (perio != 0) {
      AgregueCuponVacio();
      AMORT->AgregueFila({QString(), QString(), QString()});
      CUPON->FijeFilaActual(0, kNumCup);
      AMORT->FijeFilaActual(0, kNumAmo);
    }
  }
  if (ind_paq == QLatin1String("S")) {
    PRINCIPAL->FijeFilaActual(fila, kVencimiento);
  } else if (ConCupones() && perio != 0) {
    CUPON->FijeFilaActual(1, kNumCup);
    if (CUPON->isEnabled()) CUPON->setFocus();
  }
  if (ModoTitulos() && ind_paq != QLatin1String("S") &&
      (!ConCupones() || for_puja == QLatin1String("2")) && CmdAceptar->isEnabled())
    CmdAceptar->setFocus();
}

// A package types each title's maturity in "Vencimiento".
void CETITULO::SalgaFechaPaquete(int fila) {
  if (!ModoTitulos()) {
    cetitulo_celdas_cpp::Avise(QStringLiteral(" El instrumento no es un Título "), plataforma::vbQuestion, true);
    PRINCIPAL->FijeFilaActual(fila, kVencimiento);
    return;
  }
  if (ind_paq == QLatin1String("N") && ConCupones()) return;
  const auto fecha = FechaDigitada::Complete(PRINCIPAL->Texto(fila, kVencimiento), FechaHoy);
  if (fecha) PRINCIPAL->FijeTexto(fila, kVencimiento, *fecha);
  if (fecha && ind_paq != QLatin1String("S")) {
    cetitulo_celdas_cpp::Avise(QStringLiteral(" La operación no es un Paquete "), plataforma::vbQuestion, true);
    PRINCIPAL->FijeFilaActual(fila, kVencimiento);
  } else if (fecha && cetitulo_celdas_cpp::AnioMesDia(*fecha) > cetitulo_celdas_cpp::AnioMesDia(fec_int)) {
    if (ConCupones()) {
      AgregueCuponVacio();
      if (CUPON->isEnabled()) CUPON->setFocus();
    } else if (CmdAceptar->isEnabled()) {
      CmdAceptar->setFocus();
    }
  } else {
    cetitulo_celdas_cpp::Avise(FechaDigitada::kIncorrecta, plataforma::vbQuestion, true);
    PRINCIPAL->FijeFilaActual(fila, kVencimiento);
  }
}

void CETITULO::SalgaCeldaCupon(int fila) {
  MesesAcumulados = 0;
  const int columna = CUPON->ColumnaActual();
  if (CUPON->CantidadFilas() > 0) {
    if (ind_tit == QLatin1String("C")) PRINCIPAL->FijeFilaActual(CUPON->FilaActual());
    if (Vacia(CUPON->Texto(CUPON->FilaActual(), kExiste))) CUPON->FijeTexto(CUPON->FilaActual(), kExiste, QStringLiteral("S"));
  }
  const int f = PRINCIPAL->FilaActual();
  const QString facial = PRINCIPAL->Texto(f, kValorFacial), vencimiento = PRINCIPAL->Texto(f, kVencimiento);
  if (columna == kNumCup) {
    if (cetitulo_celdas_cpp::Repetido(CUPON, fila)) {
      cetitulo_celdas_cpp::Avise(QStringLiteral(" Número de Cupón ya existe "));
      CUPON->FijeTexto(fila, kNumCup, QStringLiteral("0"));
    } else {
      const auto r = Calendario().CalculeCuponUnico(TituloActual(), fila, CUPON->Texto(fila - 1, kVencimientoCupon),
                                                    CUPON->Texto(fila, kValorCupon));
      DevuelvaCalendario();
      if (!r.completo) return;
      if (r.valores) {
        CUPON->FijeTexto(fila, kValorCupon, r.valores->monto);
        CUPON->FijeTexto(fila, kVencimientoCupon, r.valores->fecha);
      }
    }
    CUPON->FijeFilaActual(fila, kValorCupon);
  } else if (columna == kValorCupon) {
    if (LeaNumeroInicial(facial) < LeaNumeroInicial(CUPON->Texto(fila, kValorCupon))) {
      cetitulo_celdas_cpp::Avise(QStringLiteral(" El monto de los Cupones no puede ser mayor al valor del título"), plataforma::vbQuestion,
            true);
      CUPON->FijeTexto(fila, kValorCupon, QStringLiteral("0"));
      CUPON->FijeFilaActual(fila, kValorCupon);
    } else {
      CUPON->FijeFilaActual(fila, kVencimientoCupon);
    }
  } else if (columna == kVencimientoCupon) {
    const auto fecha = FechaDigitada::Complete(CUPON->Texto(fila, kVencimientoCupon), FechaHoy);
    QString error;
    int icono = plataforma::vbQuestion;
    if (!fecha) {
      error = FechaDigitada::kIncorrecta;
    } else if (cetitulo_celdas_cpp::AnioMesDia(*fecha) > cetitulo_celdas_cpp::AnioMesDia(vencimiento)) {
      error = QStringLiteral(" Fecha de vencimiento del cupón no puede ser mayor a la fecha de vencimiento del título ");
    } else if (cetitulo_celdas_cpp::AnioMesDia(*fecha) < cetitulo_celdas_cpp::AnioMesDia(FechaHoy)) {
      error = QStringLiteral(" Fecha de vencimiento del cupón no puede ser menor a la fecha de hoy");
      icono = plataforma::vbCritical;
    }
    if (!error.isEmpty()) {
      cetitulo_celdas_cpp::Avise(error, icono);
      CUPON->FijeTexto(fila, kVencimientoCupon, QString());
      CUPON->FijeFilaActual(fila, kVencimientoCupon);
      return;
    }
    CUPON->FijeTexto(fila, kVencimientoCupon, *fecha);
    CUPON->FijeFilaActual(fila, kExiste);
  }
}

void CETITULO::SalgaCeldaAmort(int fila) {
  const int columna = AMORT->ColumnaActual(), f = PRINCIPAL->FilaActual();
  if (columna == kNumAmo) {
    if (cetitulo_celdas_cpp::Repetido(AMORT, fila)) {
      cetitulo_celdas_cpp::Avise(QStringLiteral(" Número de Amortización ya existe "));
      AMORT->FijeTexto(fila, kNumAmo, QString());
      AMORT->FijeFilaActual(fila, kNumAmo);
    } else {
      AMORT->FijeFilaActual(fila, kValorAmort);
    }
  } else if (columna == kValorAmort) {
    if (LeaNumeroInicial(PRINCIPAL->Texto(f, kValorFacial)) < LeaNumeroInicial(AMORT->Texto(fila, kValorAmort))) {
      cetitulo_celdas_cpp::Avise(QStringLiteral(" El monto de las Amortizaciones no puede ser mayor al valor del título"),
            plataforma::vbQuestion, true);
      AMORT->FijeFilaActual(fila, kValorAmort);
    } else {
      AMORT->FijeFilaActual(fila, kVencimientoAmort);
    }
  } else if (columna == kVencimientoAmort) {
    const auto fecha = FechaDigitada::Complete(AMORT->Texto(fila, kVencimientoAmort), FechaHoy);
    QString error;
    if (!fecha)
      error = FechaDigitada::kIncorrecta;
    else if (cetitulo_celdas_cpp::AnioMesDia(*fecha) > cetitulo_celdas_cpp::AnioMesDia(PRINCIPAL->Texto(f, kVencimiento)))
      error = QStringLiteral(" Fecha de vencimiento de la amortización no puede ser mayor a la fecha de vencimiento "
                             "del título ");
    else if (cetitulo_celdas_cpp::AnioMesDia(*fecha) < cetitulo_celdas_cpp::AnioMesDia(FechaHoy))
      error = QStringLiteral(" Fecha de vencimiento de la amortización no puede ser menor a la fecha de hoy");
    if (!error.isEmpty()) {
      cetitulo_celdas_cpp::Avise(error);
      AMORT->FijeFilaActual(fila, kVencimientoAmort);
      return;
    }
    AMORT->FijeTexto(fila, kVencimientoAmort, *fecha);
  }
}

// Only the user's moves ask: the loads and saves move the row themselves.
void CETITULO::CambieFila(int, int) {
  if (!PRINCIPAL->MovidaDelUsuario()) return;
  if (CambioPendiente > 0) {
    if (plataforma::MsgBox(QStringLiteral(" La información no ha sido almacenada. Desea Continuar.."),
                           plataforma::vbYesNo + plataforma::vbCritical, QStringLiteral("MARBO")) == plataforma::vbNo) {
      PRINCIPAL->FijeFilaActual(FilaCambio);
      return;
    }
    CambioPendiente = FilaCambio = 0;
  }
  CargueCuponesAmortizaciones();
}

void CETITULO::CargueCuponesAmortizaciones() {
  if (ModoTitulos() && ConCupones()) {
    MesesAcumulados = DiasAcumulados = 0;
    calendario_.AmortizadoPrevio = NumeroDecimal();
    const int f = PRINCIPAL->FilaActual();
    if (LeaNumeroInicial(PRINCIPAL->Texto(f, kNumTit)) > 0) {
      const QString numero = cetitulo_celdas_cpp::L(NUM_MOV->text()), titulo = cetitulo_celdas_cpp::L(Doce(PRINCIPAL->Texto(f, kNumTit)));
      const QString denominacion = cetitulo_celdas_cpp::L(Tres(PRINCIPAL->Texto(f, kConOpe)));
      const auto encabezado = ModUtil::LeaPrimeraFila(
          QStringLiteral("select convert(char(10),fec_pri,103),por_pre from marbo..CEDETITU where num_ope = ") + numero, 2);
      fec_pri = encabezado ? (*encabezado)[0].trimmed() : QString();
      Porcentaje->setText(encabezado ? (*encabezado)[1].trimmed() : QString());
      const QString deTitulo = QStringLiteral(" from marbo..CETITULO where num_ope = ") + numero +
                               QStringLiteral(" and con_ope = ") + denominacion + QStringLiteral(" and num_tit = ") + titulo;
      CUPON->Limpie();
      ModUtil::EjecuteSql(QStringLiteral("select num_cup,val_fa,convert(char(10),fec_ven,103),ind_exi") + deTitulo +
                          QStringLiteral(" and convert(int,SUBSTRING(num_cup,1,6))+convert(int,SUBSTRING(num_cup,7,6)) != 0"));
      while (Funciones_Varias::HayFila()) {
        auto col = [](int n) { return Funciones_Varias::DevuelvaColumna(n).trimmed(); };
        CUPON->AgregueFila({Doce(col(1)), Mascara(col(2), "########0.00"), col(3), col(4)});
      }
      ModUtil::CanceleResultados();
      if (CUPON->CantidadFilas() == 0) AgregueCuponVacio();
      AMORT->Limpie();
      ModUtil::EjecuteSql(QStringLiteral("select num_amo,val_fa,convert(char(10),fec_ven,103)") + deTitulo +
                          QStringLiteral(" and convert(int,SUBSTRING(num_amo,1,6))+convert(int,SUBSTRING(num_amo,7,6)) != 0"));
      while (Funciones_Varias::HayFila()) {
        auto col = [](int n) { return Funciones_Varias::DevuelvaColumna(n).trimmed(); };
        AMORT->AgregueFila({Doce(col(1)), Mascara(col(2), "########0.00"), col(3)});
      }
      ModUtil::CanceleResultados();
      if (AMORT->CantidadFilas() == 0) AMORT->AgregueFila({QString(), QString(), QString()});
      if (perio == 0) {
        CUPON->Limpie();
        AMORT->Limpie();
      }
      CUPON->FijeFilaActual(0, kNumCup);
      AMORT->FijeFilaActual(0, kNumAmo);
    }
  }
  FechaPeriodo = fec_int;
}

// A saved title's amortisation is found by the title's own sequence (column "conse"), as its
// coupons are: the row's position in the grid names another title's rows or none.
void CETITULO::BORRA_AMORT_Click() {
  const int fa = AMORT->FilaActual(), f = PRINCIPAL->FilaActual();
  if (fa >= 0 && f >= 0 && !Vacia(AMORT->Texto(fa, kNumAmo))) {
    if (FilaGrabada(f)) {
      const QString numero = cetitulo_celdas_cpp::L(NUM_MOV->text()), titulo = cetitulo_celdas_cpp::L(Doce(PRINCIPAL->Texto(f, kNumTit)));
      const QString amortizacion = cetitulo_celdas_cpp::L(Doce(AMORT->Texto(fa, kNumAmo)));
      const QString denominacion = cetitulo_celdas_cpp::L(Tres(PRINCIPAL->Texto(f, kConOpe)));
      const QString conse = Tres(PRINCIPAL->Texto(f, kConse));
      ModUtil::EjecuteSql(QStringLiteral("delete marbo..CETITULO where num_ope = ") + numero +
                          QStringLiteral(" and num_tit = ") + titulo + QStringLiteral(" and num_amo = ") + amortizacion +
                          QStringLiteral(" and num_cup = '000000000000' and con_ope = ") + denominacion +
                          QStringLiteral(" and conse   = ") + cetitulo_celdas_cpp::L(conse));
      CEACCESS::RegistreBitacora(QStringLiteral("DORUN"), QStringLiteral("CETITULO"), ModUtil::DevuelvaParametro("u"),
                                 QStringLiteral("BORRAR num_ope=") + numero + QStringLiteral(",num_tit=") + titulo +
                                     QStringLiteral(",con_ope=") + denominacion + QStringLiteral("num_amo=") +
                                     amortizacion + QStringLiteral("conse=") + cetitulo_celdas_cpp::L(conse) +
                                     QStringLiteral(" elimina una amortización "));
      ModUtil::EjecuteSql(
          QStringLiteral("update marbo..CETITULO set conse = right('000' + convert(varchar(3),(convert(int,conse) - "
                         "1)),3) where num_ope = ") +
          numero + QStringLiteral(" and num_tit = ") + titulo + QStringLiteral(" and con_ope = ") + denominacion +
          QStringLiteral(" and num_amo!='000000000000' and num_cup='000000000000' and convert(int,conse)   > ") +
          QString::number(conse.toInt()));
      AMORT->Limpie();
      ModUtil::EjecuteSql(QStringLiteral("select num_amo,val_fa,convert(char(10),fec_ven,103) from marbo..CETITULO "
                                         " where num_ope = ") +
                          numero + QStringLiteral(" and con_ope = ") + denominacion +
                          QStringLiteral(" and num_amo!='000000000000' and num_tit = ") + titulo);
      while (Funciones_Varias::HayFila()) {
        auto col = [](int n) { return Funciones_Varias::DevuelvaColumna(n).trimmed(); };
        AMORT->AgregueFila({Doce(col(1)), Mascara(col(2), "########0.00"), col(3)});
      }
      ModUtil::CanceleResultados();
      if (AMORT->CantidadFilas() == 0) AMORT->AgregueFila({QString(), QString(), QString()});
      MuestreSaldo();
      CambioPendiente = FilaCambio = 0;
    } else {
      AMORT->FijeFilaActual(fa, kNumAmo);
      AMORT->ElimineFila(fa);
      if (AMORT->CantidadFilas() == 0) AMORT->AgregueFila({QString(), QString(), QString()});
    }
  }
  EnfoquePrimero({AMORT, PRINCIPAL, NUM_MOV, VENDEDOR, SUCURSAL, NEM_EMI});
}
