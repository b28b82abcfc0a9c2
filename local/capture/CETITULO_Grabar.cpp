// The save of the current title with its coupons and amortisations, or of the current line.
// The title call and its batches go in one transaction: a title is never left stored without
// the coupons typed with it.
#include <QLineEdit>
#include <QGroupBox>

#include "foundation/Funciones_Varias.h"
#include "foundation/ModUtil_Formatos.h"
#include "foundation/ModUtil_Literales.h"
#include "foundation/ModUtil_Parametros.h"
#include "foundation/ModUtil_Sesion.h"
#include "foundation/ModUtil_Transacciones.h"
#include "local/capture/CETITULO.h"
#include "platform/ui/BarraEstado.h"
#include "platform/ui/Cuadricula.h"
#include "platform/ui/Mensajes.h"

using ModUtil::EncierreEnComillas;
using ModUtil::NumeroDecimal;

namespace cetitulo_grabar_cpp {

// Compared in LotesVector with the running count of rows sent, not with the rows of the current
// batch, so it closes a single batch only; whatever follows the twentieth row travels together,
// however many rows there are.
constexpr int kLote = 20;  // rows of the first coupon or amortisation call

QString L(const QString& texto) { return EncierreEnComillas(texto); }

// "31/12/2025" -> "12/31/2025", as the procedures take dates.
QString MesDiaAnio(const QString& ddmmyyyy) {
  // Only the length is checked. Text that is not ten characters long comes back trimmed but
  // otherwise as typed, so an empty cell stays empty and FechaSql can still turn it into null.
  const QString f = ddmmyyyy.trimmed();
  return f.size() == 10 ? f.mid(3, 2) + QLatin1Char('/') + f.left(2) + QLatin1Char('/') + f.mid(6, 4) : f;
}
// A date as a literal, null when empty: unquoted it would reach the server as a division.
QString FechaSql(const QString& ddmmyyyy) { return EncierreEnComillas(MesDiaAnio(ddmmyyyy)); }
// "31/12/2025" -> "20251231": with the year first, comparing two of these as plain text puts them
// in date order, which is what ReviseCupones relies on.
QString AnioMesDia(const QString& ddmmyyyy) {
  const QString f = ddmmyyyy.trimmed();
  return f.size() == 10 ? f.mid(6, 4) + f.mid(3, 2) + f.left(2) : f;
}
QString NumeroSql(const QString& texto) { return ModUtil::FormateeNumeroSql(texto); }

void Critico(const QString& texto) { plataforma::MsgBox(texto, plataforma::vbCritical, CETITULO::kSentoria); }
void Pregunte(const QString& texto) {
  plataforma::Beep();
  plataforma::MsgBox(texto, plataforma::vbQuestion, CETITULO::kSentoria);
}

// Named arguments "@name = value", the first without its comma.
class Llamada {
 public:
  explicit Llamada(const char* procedimiento) : texto_(QStringLiteral("execute marbo..") + QLatin1String(procedimiento) + QLatin1Char(' ')) {}
  // The value is appended exactly as it comes, so the caller must already have quoted or formatted
  // it as SQL. The name brings its own "@" and " = ". Returning the object itself is what lets the
  // long argument lists be chained.
  Llamada& operator()(const char* nombre, const QString& valor) {
    if (!primero_) texto_ += QLatin1Char(',');
    primero_ = false;
    texto_ += QLatin1String(nombre) + valor;
    return *this;
  }
  const QString& Texto() const { return texto_; }

 private:
  QString texto_;
  bool primero_ = true;
};

}  // namespace cetitulo_grabar_cpp

// Every check runs before anything is sent, and each one that fails ends the click there. The mode
// then decides the save: the title with all its coupons and amortisations, or only the line under
// the cursor.
void CETITULO::CmdAceptar_Click() {
  if (!ReviseEncabezado()) return;
  // A title whose number the issue generates, and none there: nothing to save, and why.
  if (TitulosDeLaEmision && ModoTitulos()) {
    // The row index is tested before the cell is read, as FilaActual is negative when no row is
    // current.
    const int f = PRINCIPAL->FilaActual();
    if (f < 0 || Vacia(PRINCIPAL->Texto(f, kNumTit))) return AviseTitulosGenerados();
  }
  // Cleared before the last two checks, so both are zero even when the premium or the coupons then
  // stop the save.
  CambioPendiente = FilaCambio = 0;
  if (!RevisePremio() || !ReviseCupones()) return;
  if (ModoTitulos())
    GrabeTitulo();
  else
    GrabeLinea();
}

// Frame and answer go together: a title marked "S" without a percentage shows the frame, puts the
// cursor in it and answers false; any other case hides the frame and lets the save go on. The user
// fills it in and accepts again.
bool CETITULO::RevisePremio() {
  if (ind_pre == QLatin1String("S") && Porcentaje->text().isEmpty()) {
    frame1->show();
    Porcentaje->setFocus();
    return false;
  }
  frame1->hide();
  return true;
}

// Stops at the first row of CUPON with an empty cell or a past date, and leaves the cursor on that
// row. A title with no periodicity is not checked at all, and a grid without rows passes, since
// the loop has nothing to look at.
bool CETITULO::ReviseCupones() {
  if (perio <= 0) return true;
  const QString hoy = cetitulo_grabar_cpp::AnioMesDia(FechaHoy);
  for (int f = 0; f < CUPON->CantidadFilas(); ++f) {
    for (int c = kNumCup; c <= kExiste; ++c)
      if (Vacia(CUPON->Texto(f, c))) {
        cetitulo_grabar_cpp::Critico(QStringLiteral("No se han digitado cupones para este título"));
        CUPON->FijeFilaActual(f, kNumCup);
        CUPON->setFocus();
        return false;
      }
    // Strictly earlier: a coupon that falls due today is accepted. Both sides are in
    // year-month-day text, so "20251231" is below "20260101", which would not hold for the dates
    // as typed.
    if (cetitulo_grabar_cpp::AnioMesDia(CUPON->Texto(f, kVencimientoCupon)) < hoy) {
      cetitulo_grabar_cpp::Critico(QStringLiteral(" Fecha de vencimiento del cupón no puede ser menor a la fecha de hoy"));
      CUPON->FijeFilaActual(f, kVencimientoCupon);
      CUPON->setFocus();
      return false;
    }
  }
  return true;
}

// A title goes as exempt when its row says nothing; the row shows it once saved.
QString CETITULO::IndicadorExento(int fila) const {
  // The title call and both kinds of batch take the indicator from here, so the three agree for
  // one title. In line mode a blank cell stays blank instead of becoming "S".
  const QString indicador = PRINCIPAL->Texto(fila, kIndExe).trimmed();
  return indicador.isEmpty() && ModoTitulos() ? QStringLiteral("S") : indicador;
}

// The title call: the current row of PRINCIPAL and, for a line, the current row of CUPON.
QString CETITULO::LlamadaTitulo(bool linea) const {
  // The caller must have checked the rows before calling. In title mode the coupon row may be
  // negative without harm, because k is evaluated only in the branches where linea is true.
  const int f = PRINCIPAL->FilaActual(), fc = CUPON->FilaActual();
  auto p = [this, f](int c) { return PRINCIPAL->Texto(f, c).trimmed(); };
  auto k = [this, fc](int c) { return CUPON->Texto(fc, c).trimmed(); };
  const QString porcentaje = Porcentaje->text().trimmed();
  // Already carries its quotes, so it goes into the call without passing through L, which would
  // quote it again.
  const QString cero = QStringLiteral("'000000000000'");
  // Both procedures receive the same list of arguments. For a line only the coupon number, the due
  // date, the value and the existence mark come from CUPON; all the rest still describes the
  // title.
  cetitulo_grabar_cpp::Llamada l(linea ? "sp_Encabezado_Cupon" : "sp_Encabezado");
  l("@num_ope = ", cetitulo_grabar_cpp::L(NUM_MOV->text()))("@pue_ven = ", cetitulo_grabar_cpp::L(VENDEDOR->text()))("@suc_ven = ", cetitulo_grabar_cpp::L(SUCURSAL->text()))(
      "@nem_emi = ", cetitulo_grabar_cpp::L(NEM_EMI->text()))("@nem_ins = ", cetitulo_grabar_cpp::L(NEM_INS->text()))("@pue_com = ", cetitulo_grabar_cpp::L(pue_com))(
      "@suc_com = ", cetitulo_grabar_cpp::L(suc_com))("@nem_ava = ", cetitulo_grabar_cpp::L(nem_ava))("@tas_fac = ", cetitulo_grabar_cpp::NumeroSql(tas_fac))(
      "@precio  = ", cetitulo_grabar_cpp::NumeroSql(precio))("@perio   = ", QString::number(perio))("@fec_pla = ", cetitulo_grabar_cpp::FechaSql(fec_pla))(
      "@mon_liq = ", cetitulo_grabar_cpp::L(mon_ins))("@cus_sal = ", cetitulo_grabar_cpp::L(cus_sal))("@sub_sal = ", cetitulo_grabar_cpp::L(sub_sal))(
      "@gar_rec = ", gar_rec.Texto())("@dia_rec = ", cetitulo_grabar_cpp::L(dia_rec))("@ind_paq = ", cetitulo_grabar_cpp::L(ind_paq))(
      "@ind_flu = ", cetitulo_grabar_cpp::L(ind_flu))("@ind_amo = ", cetitulo_grabar_cpp::L(ind_amo))("@des_tit = ", cetitulo_grabar_cpp::L(des_tit))("@ind_dev = ", cetitulo_grabar_cpp::L("N"))(
      "@por_pre = ", porcentaje.isEmpty() ? QStringLiteral("0") : cetitulo_grabar_cpp::NumeroSql(porcentaje))("@nem_lug = ", cetitulo_grabar_cpp::L(nem_lug))(
      "@fec_int = ", cetitulo_grabar_cpp::FechaSql(fec_int))(
      "@can_amo = ", QString::number(AMORT->isEnabled() ? AMORT->CantidadFilas() : 0))(
      "@fec_pri = ", cetitulo_grabar_cpp::FechaSql(fec_pri))("@fec_emi = ", cetitulo_grabar_cpp::FechaSql(fec_emi))("@num_tit = ", cetitulo_grabar_cpp::L(Doce(p(kNumTit))))(
      "@num_amo = ", cero)("@num_cup = ", linea ? cetitulo_grabar_cpp::L(Doce(k(kNumCup))) : cero)("@con_ope = ", cetitulo_grabar_cpp::L(Tres(p(kConOpe))))(
      "@fec_ven = ", cetitulo_grabar_cpp::FechaSql(linea ? k(kVencimientoCupon) : p(kVencimiento)))(
      "@val_fa  = ", Mascara(linea ? k(kValorCupon) : p(kValorFacial), "#################0.00"))(
      "@con_dev = ", cetitulo_grabar_cpp::L("000"))("@ind_exi = ", cetitulo_grabar_cpp::L(linea ? k(kExiste) : p(kIndExi)))("@ind_exe = ", cetitulo_grabar_cpp::L(IndicadorExento(f)))(
      "@cus_ent = ", cetitulo_grabar_cpp::L(p(kCusEnt)))("@sub_ent = ", cetitulo_grabar_cpp::L(p(kSubEnt)))("@cod_cta = ", cetitulo_grabar_cpp::L(p(kCodCta)))(
      "@cod_sub = ", cetitulo_grabar_cpp::L(p(kCodSub)))("@ind_ext = ", QStringLiteral("null"))("@ind_imp = ", cetitulo_grabar_cpp::L("0"))(
      "@num_ent = ", cetitulo_grabar_cpp::L("0000000000"))("@num_lot = ", cetitulo_grabar_cpp::L("0000000000"))("@nom_rep = ", QStringLiteral("''"))(
      "@nom_rev = ", QStringLiteral("''"))("@nom_cus = ", QStringLiteral("''"))("@est_tit = ", cetitulo_grabar_cpp::L("000"))(
      "@grabado = ", QString::number(grabado))("@num_ant = ", cetitulo_grabar_cpp::L(Doce(p(kTitDig))))(
      "@argt = ", cetitulo_grabar_cpp::L(ModUtil::DevuelvaParametro("t")))("@usuario = ", cetitulo_grabar_cpp::L(ModUtil::DevuelvaParametro("u")));
  return l.Texto();
}

// The complete rows of CUPON (or AMORT), numbered in the order sent: the first 20 in one call,
// the rest in a second.
QStringList CETITULO::LotesVector(bool cupones, int* filas) const {
  const plataforma::Cuadricula* g = cupones ? CUPON : AMORT;
  const int ultimaCelda = cupones ? static_cast<int>(kExiste) : static_cast<int>(kVencimientoAmort);
  const int f = PRINCIPAL->FilaActual();
  auto p = [this, f](int c) { return PRINCIPAL->Texto(f, c).trimmed(); };
  QStringList llamadas;
  // The pieces are joined without separators, so a row can be found only by the width of each
  // piece: three digits for the consecutive, ten characters for the date, one for the existence
  // mark. A piece of another width would displace all those after it in its string.
  QString numeros, consecutivos, fechas, valores, existe;
  int enLote = 0, enviadas = 0;
  // Builds one call from what has been gathered and then empties the strings and enLote. It leaves
  // enviadas alone, so the numbering runs on: the first row of the second call is "020", not
  // "000".
  auto envie = [&] {
    cetitulo_grabar_cpp::Llamada l(cupones ? "sp_CUPONES" : "sp_AMORTIZA");
    l("@num_ope = ", cetitulo_grabar_cpp::L(NUM_MOV->text()))("@num_tit = ", cetitulo_grabar_cpp::L(Doce(p(kNumTit))))(
        cupones ? "@vec_cup = " : "@vec_amo = ", cetitulo_grabar_cpp::L(numeros))("@con_ope = ", cetitulo_grabar_cpp::L(Tres(p(kConOpe))))(
        "@vec_con = ", cetitulo_grabar_cpp::L(consecutivos))("@vec_fec = ", cetitulo_grabar_cpp::L(fechas))("@vec_val = ", cetitulo_grabar_cpp::L(valores));
    if (cupones) l("@vec_exi = ", cetitulo_grabar_cpp::L(existe));
    l("@ind_exe = ", cetitulo_grabar_cpp::L(IndicadorExento(f)))("@cus_ent = ", cetitulo_grabar_cpp::L(p(kCusEnt)))("@sub_ent = ", cetitulo_grabar_cpp::L(p(kSubEnt)))(
        "@cod_cta = ", cetitulo_grabar_cpp::L(p(kCodCta)))("@cod_sub = ", cetitulo_grabar_cpp::L(p(kCodSub)))("@cuantos = ", QString::number(enLote))(
        "@nem_emi = ", cetitulo_grabar_cpp::L(NEM_EMI->text()))("@nem_ins = ", cetitulo_grabar_cpp::L(NEM_INS->text()))(
        "@argt = ", cetitulo_grabar_cpp::L(ModUtil::DevuelvaParametro("t")))("@usuario = ", cetitulo_grabar_cpp::L(ModUtil::DevuelvaParametro("u")));
    llamadas << l.Texto();
    numeros.clear(), consecutivos.clear(), fechas.clear(), valores.clear(), existe.clear();
    enLote = 0;
  };
  for (int r = 0; r < g->CantidadFilas(); ++r) {
    bool completa = true;
    for (int c = 0; c <= ultimaCelda; ++c) completa = completa && !Vacia(g->Texto(r, c));
    // An incomplete row is left out before it is counted, so the consecutives stay without gaps.
    // With rows 0 and 2 complete and row 1 half typed, the two that go are numbered "000" and
    // "001".
    if (!completa) continue;
    numeros += Doce(g->Texto(r, 0));
    consecutivos += ModUtil::FormateeConMascara(NumeroDecimal(enviadas), QStringLiteral("000"));
    // Added without quotes, unlike FechaSql: the whole joined string is quoted once in envie.
    fechas += cetitulo_grabar_cpp::MesDiaAnio(g->Texto(r, 2));
    valores += Mascara(g->Texto(r, 1), "000000000000000.00");
    if (cupones) existe += g->Texto(r, kExiste).trimmed().left(1);
    ++enLote;
    // The first call carries rows 0 to 19, the second all the rows after them.
    if (++enviadas == cetitulo_grabar_cpp::kLote) envie();
  }
  // With exactly 20 rows the first call has already emptied the batch, and this test avoids a
  // second call with nothing in it.
  if (enLote > 0) envie();
  if (filas) *filas = enviadas;
  return llamadas;
}

namespace cetitulo_grabar_cpp {
// Runs the title call and its batches together; answers whether they were committed and
// whether the title call answered 100 (a number already in custody).
struct Grabacion {
  bool confirmada = false, duplicado = false;
};
// The callback sees the results of each call with its index and answers false when the title is a
// duplicate. Only index 0 is examined for the 100, so the title call has to be the first of the
// list.
Grabacion GrabeTodo(const QStringList& llamadas) {
  Grabacion g;
  const auto r = ModUtil::EjecuteTodoONada(llamadas, [&g](int indice) {
    bool duplicado = false;
    // Reads on to the last row even after finding the 100, so no row of this call's result is left
    // pending.
    while (Funciones_Varias::HayFila())
      if (indice == 0 && Funciones_Varias::DevuelvaColumna(1).trimmed() == QLatin1String("100")) duplicado = true;
    g.duplicado = duplicado;
    return !duplicado;
  });
  g.confirmada = r.confirmado;
  return g;
}
}  // namespace cetitulo_grabar_cpp

// A row without a title number sends nothing and only moves the cursor. A duplicate clears the
// screen; a save that was not committed returns with the row, the cursor and grabado as they were,
// so the user can try again.
void CETITULO::GrabeTitulo() {
  const int f = PRINCIPAL->FilaActual();
  BarraAvisos->FijeTextoPanel(1, QString());
  if (f >= 0 && !Vacia(PRINCIPAL->Texto(f, kNumTit))) {
    int cupones = 0, amortizaciones = 0;
    const cetitulo_grabar_cpp::Grabacion g =
        cetitulo_grabar_cpp::GrabeTodo(QStringList{LlamadaTitulo(false)} + LotesVector(true, &cupones) + LotesVector(false, &amortizaciones));
    if (g.duplicado) {
      cetitulo_grabar_cpp::Pregunte(QStringLiteral(" Este título ya está en la Custodia de la Sentoria, puede tratarse de un título "
                              "DUPLICADO, Comunicarse con el Director de la Central."));
      LimpiePantalla();
      return;
    }
    if (!g.confirmada) return;
    // Set only after the commit, because the next title call sends it as @grabado.
    grabado = 1;
    PRINCIPAL->FijeTexto(f, kIndExe, IndicadorExento(f));
    // Keeps the number under which the title was stored. The next save sends it as @num_ant, so
    // the server still gets the old number if the user has since changed kNumTit.
    PRINCIPAL->FijeTexto(f, kTitDig, Doce(PRINCIPAL->Texto(f, kNumTit)));
    LeaConse(f, QStringLiteral("000000000000"));
    // Runs after the transaction has ended: if this step reports an error the title remains saved,
    // and the method leaves without showing the balance or moving to the next row.
    ModUtil::EjecuteSql(QStringLiteral("exec marbo..sp_CUST_GeneraIsinTitulo ") + cetitulo_grabar_cpp::L(ModUtil::DevuelvaParametro("u")) +
                        QStringLiteral(",'CETITULO','VORTA',") + cetitulo_grabar_cpp::L(ModUtil::DevuelvaParametro("t")) +
                        QLatin1Char(',') + cetitulo_grabar_cpp::L(NUM_MOV->text()));
    const bool fallo = Funciones_Varias::HayFila() && Numero(Funciones_Varias::DevuelvaColumna(1)) > 0;
    // Only the first row of the answer matters; the rest is dropped before the message or the
    // balance.
    ModUtil::CanceleResultados();
    if (fallo) {
      cetitulo_grabar_cpp::Pregunte(QStringLiteral("Se presentó un error al generar Isin y Titulos a operacion digitada"));
      return;
    }
    BarraAvisos->FijeTextoPanel(1, QStringLiteral("Título ") + PRINCIPAL->Texto(f, kTitDig) +
                                       QStringLiteral(" grabado con ") + QString::number(cupones) +
                                       QStringLiteral(" cupón(es) y ") + QString::number(amortizaciones) +
                                       QStringLiteral(" amortización(es)"));
    MuestreSaldo();
  }
  MuevaCursorTrasGrabar();
}

// Needs a current row in both grids, a title number and every cell of the coupon filled in;
// otherwise nothing is sent and only the cursor moves. The single call has index 0, so the
// duplicate test of GrabeTodo works for it too.
void CETITULO::GrabeLinea() {
  const int f = PRINCIPAL->FilaActual(), fc = CUPON->FilaActual();
  BarraAvisos->FijeTextoPanel(1, QString());
  bool completa = f >= 0 && fc >= 0 && !Vacia(PRINCIPAL->Texto(f, kNumTit));
  for (int c = kNumCup; completa && c <= kExiste; ++c) completa = !Vacia(CUPON->Texto(fc, c));
  if (completa) {
    const cetitulo_grabar_cpp::Grabacion g = cetitulo_grabar_cpp::GrabeTodo({LlamadaTitulo(true)});
    if (g.duplicado) {
      cetitulo_grabar_cpp::Pregunte(QStringLiteral(" Este cupón ya está en la Custodia de la Sentoria, puede tratarse de un cupón "
                              "DUPLICADO, Comunicarse con el Director de la Central."));
      LimpiePantalla();
      return;
    }
    if (!g.confirmada) return;
    PRINCIPAL->FijeTexto(f, kTitDig, Doce(PRINCIPAL->Texto(f, kNumTit)));
    grabado = 1;
    // Searches with the coupon's own number, where GrabeTitulo passes zeros, since that number is
    // part of the key of the stored line.
    LeaConse(f, Doce(CUPON->Texto(fc, kNumCup)));
    BarraAvisos->FijeTextoPanel(1, QStringLiteral("Cupón ") + Doce(CUPON->Texto(fc, kNumCup)) +
                                       QStringLiteral(" del título ") + PRINCIPAL->Texto(f, kTitDig) +
                                       QStringLiteral(" grabado"));
    MuestreSaldo();
  }
  MuevaCursorTrasGrabar();
}

// The sequence the server gave a row saved for the first time: the deletes find its rows by it.
void CETITULO::LeaConse(int fila, const QString& cupon) {
  // A row that already has its sequence keeps it, so saving the same row again makes no further
  // query.
  if (!Vacia(PRINCIPAL->Texto(fila, kConse))) return;
  const QString conse = ModUtil::DevuelvaValor(
      QStringLiteral("select conse from marbo..CETITULO where num_ope = ") + cetitulo_grabar_cpp::L(NUM_MOV->text()) +
      QStringLiteral(" and con_ope = ") + cetitulo_grabar_cpp::L(Tres(PRINCIPAL->Texto(fila, kConOpe))) + QStringLiteral(" and num_tit = ") +
      cetitulo_grabar_cpp::L(Doce(PRINCIPAL->Texto(fila, kNumTit))) + QStringLiteral(" and num_cup = ") + cetitulo_grabar_cpp::L(cupon) +
      QStringLiteral(" and num_amo = '000000000000'"));
  PRINCIPAL->FijeTexto(fila, kConse, conse.trimmed());
}

void CETITULO::MuevaCursorTrasGrabar() {
  const int filas = PRINCIPAL->CantidadFilas();
  if (filas == 0) {
    if (tipoEmpresa_ == QLatin1String("BOLSA")) {
      if (NUM_MOV->isEnabled()) NUM_MOV->setFocus();
    } else {
      EnfoquePrimero({VENDEDOR, SUCURSAL, NEM_EMI});
    }
    return;
  }
  const int f = PRINCIPAL->FilaActual();
  // On the last row, or with none current, the cursor and the coupons stay where they are.
  if (f < 0 || f >= filas - 1) return;
  PRINCIPAL->FijeFilaActual(f + 1, kNumTit);
  PRINCIPAL->setFocus();
  // The coupons on screen belong to the title just saved. LotesVector sends all of CUPON under the
  // number of the current row, so any left here would be stored with the next title as well.
  CUPON->Limpie();
  AgregueCuponVacio();
}
