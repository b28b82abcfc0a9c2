// The shareholder and investor books against the scripted connection: the call of each form,
// the lists, the cut-off date, the issuer lock and the printed layout, column for column.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QRegularExpression>
#include <QTest>
#include <array>
#include <memory>

#include "picklists/EtiquetaClic.h"
#include "registry/reports/CIINLIAC.h"
#include "registry/reports/CIINLIAR.h"
#include "registry/reports/CIINLIIN.h"
#include "registry/reports/CIINLIIR.h"
#include "registry/reports/tests/EntornoRegistro.h"
#include "testing/ImpresionQt.h"

namespace libro_registro_test_cpp {

// LIAR and LIAC are the shareholder books, loaded with share emissions. LIIN and LIIR are the
// investor books, loaded with funds, and also read the currency list.
enum class Forma { LIAR, LIAC, LIIN, LIIR };

using pruebas::registro::B;
using pruebas::registro::Campos;
using pruebas::registro::D;
using pruebas::registro::I;
using pruebas::registro::LineaCon;

// The helpers queue the server's answers just before the step that reads them. Answers are used up
// in the order they were queued, so a missing or extra one shifts those that follow.
class Libros : public pruebas::EntornoRegistro {
 protected:
  // Builds the form behind the common base, so one test body can run over several books. The
  // profile can be changed by the caller; the default is the one used by all the tests here that
  // go through this helper.
  std::unique_ptr<LibroRegistro> Nuevo(Forma forma, const std::string& perfil = "CEDIR") {
    // The load reads the profile, the server's date and the person types, in that order. The
    // statement forms read the date before the profile.
    EncolePerfil(perfil);
    EncoleValor("14/12/2026");
    EncoleTipos();
    // Currencies are queued for the fund books alone. For the share books this answer would stay
    // unread and be taken by the next query.
    if (forma == Forma::LIIN || forma == Forma::LIIR) EncoleMonedas();
    switch (forma) {
      case Forma::LIAR: return std::make_unique<CIINLIAR>();
      case Forma::LIAC: return std::make_unique<CIINLIAC>();
      case Forma::LIIN: return std::make_unique<CIINLIIN>();
      case Forma::LIIR: return std::make_unique<CIINLIIR>();
    }
    // Reached just when the value matches none of the four cases above; each of those returns its
    // own form.
    return nullptr;
  }
  // The issuer typed and left: its name, emissions and ISINs read.
  void Emisor(LibroRegistro& f, bool fondos) {
    // The text has to be in the box before SalgaEmisor runs, because that method reads the code
    // from there.
    f.txEmisor->setText(fondos ? QStringLiteral("HORIZ") : QStringLiteral("ALIMS"));
    EncoleEmisor(fondos);
    // Uses up the three answers of EncoleEmisor. It is called directly, so neither a shown window
    // nor a change of focus is needed.
    f.SalgaEmisor();
  }
  // The answers of a key pressed with the issuer box empty: the date check, the server's date
  // and time, then the report's rows.
  void EncoleInforme(std::vector<std::string> columnas, const Filas& filas) {
    // Valid for an empty issuer box. With an issuer typed the key reads its name and emissions
    // again between the date check and the date and time, and those answers must be queued there,
    // as the test of the locked user does.
    EncoleValor("20261214");
    conexion_->EncoleFilas({"fecha", "hora"}, {{"14/12/2026", "10:00:00"}});
    conexion_->EncoleFilas(std::move(columnas), filas);
  }
};

// Each row of the table is one combination of form and choices with its exact call. The order of
// the arguments differs between procedures, so the whole text is compared.
TEST_F(Libros, CadaFormaLlamaASuProcedimientoConSusArgumentos) {
  // isin, emision and moneda are list positions; 0 is the general entry of each list and adds no
  // argument to the call.
  const struct {
    Forma forma;
    bool emisor;
    int isin, emision, moneda;
    const char* llamada;
  } casos[] = {
      {Forma::LIAR, false, 0, 0, 0,
       "execute custodia..sp_ACC_ResumenLibroAccio\r\n @emisor=null\r\n,@tipo_informe='A'\r\n,@fecha='20261214'"},
      {Forma::LIAR, true, 0, 0, 0,
       "execute custodia..sp_ACC_ResumenLibroAccio\r\n @emisor='ALIMS'\r\n,@tipo_informe='A'\r\n,@fecha='20261214'"},
      // Emission and ISIN both chosen: the emission wins.
      {Forma::LIAR, true, 1, 2, 0,
       "execute custodia..sp_ACC_ResumenLibroAccio\r\n @emisor='ALIMS'\r\n,@tipo_informe='A'\r\n,@fecha='20261214'"
       "\r\n,@emision='ALIMS2'\r\n,@instrumento='ACOM'"},
      {Forma::LIAC, true, 2, 0, 0,
       "execute custodia..sp_ACC_InformeLibroAccionistas\r\n @emisor='ALIMS'\r\n,@tipo_informe='A'\r\n,@fecha='20261214'"
       "\r\n,@num_isi = 'KTALIM020008'"},
      {Forma::LIIN, false, 0, 0, 2,
       "execute custodia..sp_ACC_InformeLibroAccionistas\r\n @emisor=null\r\n,@fecha='20261214'\r\n,@tipo_informe='I'"
       "\r\n,@moneda='02'"},
      {Forma::LIIN, true, 0, 1, 0,
       "execute custodia..sp_ACC_InformeLibroAccionistas\r\n @emisor='HORIZ'\r\n,@fecha='20261214'"
       "\r\n,@emision='HORIZ1'\r\n,@instrumento='PART'\r\n,@tipo_informe='I'"},
      {Forma::LIIN, true, 1, 0, 1,
       "execute custodia..sp_ACC_InformeLibroAccionistas\r\n @emisor='HORIZ'\r\n,@fecha='20261214'"
       "\r\n,@num_isi = 'KTHORI015920'\r\n,@tipo_informe='I'\r\n,@moneda='01'"},
      // The detailed investor book sends no currency.
      {Forma::LIIR, true, 2, 0, 2,
       "execute custodia..sp_ACC_ResumenLibroAccio\r\n @emisor='HORIZ'\r\n,@tipo_informe='I'\r\n,@fecha='20261214'"
       "\r\n,@num_isi = 'KTHORI020003'"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.llamada);
    auto f = Nuevo(c.forma);
    // Decides whether the issuer's answers are share emissions or funds, following the same
    // division as the load.
    const bool fondos = c.forma == Forma::LIIN || c.forma == Forma::LIIR;
    if (c.emisor) Emisor(*f, fondos);
    // The ISIN is chosen before the emission on purpose: choosing an ISIN sends the emissions back
    // to their first entry, so the reverse order would lose the emission and the case with both
    // would prove nothing.
    if (c.isin) Q_EMIT f->isin->activated(c.isin), f->isin->setCurrentIndex(c.isin);
    // Here the index is set before the signal, so the handler finds the new emission already
    // chosen.
    if (c.emision) f->coEmisiones->setCurrentIndex(c.emision), Q_EMIT f->coEmisiones->activated(c.emision);
    if (c.moneda) f->coMoneda->setCurrentIndex(c.moneda);
    // Checks the text the form builds; the same text must then be the last batch sent.
    EXPECT_EQ(f->Llamada(), QString::fromUtf8(c.llamada));
    // infObtieneDatosInforme is called without the key, so the date check does not run and just
    // the server's date and time are answered. No rows follow for the book, so the method returns
    // false although its call was sent.
    conexion_->EncoleFilas({"fecha", "hora"}, {{"14/12/2026", "10:00:00"}});
    EXPECT_FALSE(f->infObtieneDatosInforme());
    EXPECT_EQ(conexion_->UltimoLote(), std::string(c.llamada));
  }
}

// Follows one form through a series of issuers: a good one, the same again, an unknown one and one
// without share emissions. Each step starts from the state left by the one before, so the order
// matters.
TEST_F(Libros, ListasDeEmisionesEIsinYSuJuego) {
  auto f = Nuevo(Forma::LIAR);
  // With no issuer the book covers all of them, and there is no emission list to choose from.
  EXPECT_EQ(f->txNombreEmisor->text(), QStringLiteral("Todos"));
  EXPECT_FALSE(f->coEmisiones->isEnabled());
  Emisor(*f, false);
  // Leaving the issuer box sends the name, the emissions and the ISINs, so the batch before the
  // last is the emissions query and the last one the ISIN query.
  EXPECT_EQ(Lote(Enviados() - 2),
            "select e.cod_emi,convert(char(10),e.fec_emi,103),e.negociable,e.mon_con,e.nem_ins, e.num_isi\r\n"
            "  from marbo..CEMISION e, marbo..CEINSVAL i\r\n where e.nem_emi = i.nem_emi\r\n   and e.nem_ins = i.nem_ins\r\n"
            "   and i.cod_ori='AES'\r\n   and e.nem_emi = 'ALIMS'\r\n   and e.tip_est in ('A', 'I') \r\n"
            " order by e.cod_emi, e.num_isi ");
  EXPECT_EQ(conexion_->UltimoLote(), " select distinct e.num_isi \r\n  from marbo..CEMISION e, marbo..CEINSVAL i\r\n"
                                     " where e.nem_emi = i.nem_emi\r\n   and e.nem_ins = i.nem_ins\r\n   and i.cod_ori='AES'\r\n"
                                     "   and e.tip_est in ('A', 'I') \r\n   and e.nem_emi = 'ALIMS'");
  // The general entry plus the two emissions.
  ASSERT_EQ(f->coEmisiones->count(), 3);
  EXPECT_EQ(f->coEmisiones->itemText(0), QStringLiteral("- Todas -"));
  // The amount is shown in millions: 1250000000.00 becomes 1,250 MM. The S or N of the third
  // column decides between "Negociable" and "NO Negociable".
  EXPECT_EQ(f->coEmisiones->itemText(1),
            QStringLiteral("Serie  [ALIMS]  Emitida [20/05/2019]  Instru. [ACOM] Negociable  [1,250 MM]   ISIN [KTALIM015552]"));
  // 499.5 millions round to 500.
  EXPECT_EQ(f->coEmisiones->itemText(2),
            QStringLiteral("Serie  [ALIMS2]  Emitida [01/10/2026]  Instru. [ACOM] NO Negociable  [500 MM]   ISIN [KTALIM020008]"));
  EXPECT_EQ(f->isin->itemText(0), QStringLiteral("- Todos -"));
  // Holds the issuer whose lists are loaded, which is how leaving the box again with the same code
  // can skip the ISIN query.
  EXPECT_EQ(f->EmisorAnterior, QStringLiteral("ALIMS"));
  EXPECT_TRUE(f->coEmisiones->isEnabled() && f->isin->isEnabled());
  // Choosing an emission shows its ISIN; choosing an ISIN puts the emissions back on "- Todas -".
  f->coEmisiones->setCurrentIndex(2);
  // The index set from code does not call the handler, so the signal is emitted by hand to move
  // the ISIN list.
  Q_EMIT f->coEmisiones->activated(2);
  EXPECT_EQ(f->isin->currentText(), QStringLiteral("KTALIM020008"));
  // Showing the emission's ISIN must not count as the user choosing an ISIN, or the emission would
  // be dropped at once.
  EXPECT_EQ(f->coEmisiones->currentIndex(), 2);
  f->isin->setCurrentIndex(1);
  Q_EMIT f->isin->activated(1);
  EXPECT_EQ(f->coEmisiones->currentIndex(), 0);
  // The ISIN list takes no typing and ignores Delete.
  QTest::keyClicks(f->isin, QStringLiteral("KT"));
  QTest::keyClick(f->isin, Qt::Key_Delete);
  // Still the entry chosen before the keys, so neither the letters nor Delete changed it.
  EXPECT_EQ(f->isin->currentIndex(), 1);
  // The same issuer left again keeps its lists: only its name and emissions are read.
  const std::size_t antes = Enviados();
  // Two answers and not three: the issuer has not changed, so the ISINs are not asked for again.
  EncoleValor("ALIMENTOS DEL VALLE S.A.");
  conexion_->EncoleFilas({"cod_emi"}, {{"ALIMS"}});
  f->SalgaEmisor();
  EXPECT_EQ(Enviados(), antes + 2);
  // A reloaded list would have gone back to its first entry, so the kept position shows that it
  // was left alone.
  EXPECT_EQ(f->isin->currentIndex(), 1);
  // An issuer of no record.
  f->txEmisor->setText(QStringLiteral("NADIE"));
  // An empty answer to the name query ends the reading there, so nothing is queued for emissions
  // or ISINs.
  conexion_->EncoleFilas({"nom_emi"}, {});
  f->SalgaEmisor();
  EXPECT_EQ(f->txNombreEmisor->text(), QStringLiteral("*Código incorrecto*"));
  EXPECT_EQ(f->coEmisiones->count(), 0);
  // No value at all, which differs from an empty text: it equals no code, so the next issuer typed
  // is read in full.
  EXPECT_FALSE(f->EmisorAnterior.has_value());
  // An issuer without share emissions is told and emptied.
  f->txEmisor->setText(QStringLiteral("FENIX"));
  EncoleValor("COMPAÑIA FENIX S.A.");
  // The name is found but there are no emissions, so the ISINs are not read.
  conexion_->EncoleFilas({"cod_emi"}, {});
  f->SalgaEmisor();
  EXPECT_EQ(Cajas().back(), QStringLiteral("Emisor no tiene emisiones de acciones estandarizadas registradas"));
  EXPECT_EQ(f->txEmisor->text(), QString());
  EXPECT_EQ(f->txNombreEmisor->text(), QString());
  // The box was emptied by the form, and the remembered issuer is the empty text that matches it.
  EXPECT_EQ(f->EmisorAnterior, QString());
  EXPECT_FALSE(f->coEmisiones->isEnabled());
}

// The investor books differ from the share books in their wording, their query and the currency
// list, which is tied to the chosen fund.
TEST_F(Libros, FondosYMonedas) {
  auto f = Nuevo(Forma::LIIN);
  // The currencies are the last thing read while the form loads.
  EXPECT_EQ(Lote(Enviados() - 1), "select cod_mon,des_mon from marbo..CEMONEDA order by lower(des_mon)");
  EXPECT_EQ(f->txNombreEmisor->text(), QStringLiteral("Todas"));
  ASSERT_EQ(f->coMoneda->count(), 3);
  EXPECT_EQ(f->coMoneda->itemText(0), QStringLiteral("Cualquiera"));
  // The code goes before the name, runs of blanks become one and each word gets a capital:
  // "DOLARES  DE  EEUU" gives "Dolares De Eeuu".
  EXPECT_EQ(f->coMoneda->itemText(2), QStringLiteral("02 - Dolares De Eeuu"));
  Emisor(*f, true);
  EXPECT_EQ(f->coEmisiones->itemText(0), QStringLiteral("Todos"));
  // A fund's entry has no amount in millions, unlike a share emission's.
  EXPECT_EQ(f->coEmisiones->itemText(1),
            QStringLiteral("Fondo  [HORIZ1]  Emitido [20/05/2019]  Instru. [PART] Negociable   ISIN [KTHORI015920]"));
  EXPECT_EQ(f->coEmisiones->itemText(2),
            QStringLiteral("Fondo  [HORIZ2]  Emitido [01/10/2026]  Instru. [PARTC] NO Negociable   ISIN [KTHORI020003]"));
  // Funds are picked by the origin FCE, where the share books use AES.
  EXPECT_TRUE(Lote(Enviados() - 2).find("and i.cod_ori='FCE'\r\n   and e.nem_emi = 'HORIZ'") != std::string::npos);
  // The funds query has no condition on tip_est, but the ISIN query sent after it keeps one. The
  // two checks together hold that difference.
  EXPECT_EQ(Lote(Enviados() - 2).find("tip_est"), std::string::npos);
  EXPECT_NE(conexion_->UltimoLote().find("   and e.tip_est in ('A', 'I') "), std::string::npos);
  // A fund chosen resets and locks the currency; "Todos" unlocks it.
  f->coMoneda->setCurrentIndex(2);
  f->coEmisiones->setCurrentIndex(1);
  // Stands for leaving the fund list. The currency was set to 2 just before, so its return to 0 is
  // the work of this call.
  f->SalgaFondo();
  EXPECT_EQ(f->coMoneda->currentIndex(), 0);
  EXPECT_FALSE(f->coMoneda->isEnabled());
  f->coEmisiones->setCurrentIndex(0);
  f->SalgaFondo();
  EXPECT_TRUE(f->coMoneda->isEnabled());
  // A typed currency: padded to two digits and found by its code, or nothing chosen.
  f->coMoneda->setEditText(QStringLiteral("2"));
  // The typed "2" becomes "02", the code of the entry at position 2.
  f->SalgaMoneda();
  EXPECT_EQ(f->coMoneda->currentIndex(), 2);
  f->coMoneda->setEditText(QStringLiteral("9"));
  f->SalgaMoneda();
  // "9" becomes "09", which is in no entry, so nothing is chosen instead of keeping the former
  // currency.
  EXPECT_EQ(f->coMoneda->currentIndex(), -1);
  // Position -1 adds no currency argument, the same as the general entry.
  EXPECT_EQ(f->Llamada().contains(QStringLiteral("@moneda")), false);
}

// "Visualizar" clicked as the user clicks it, the cursor in a page box (a box that checks nothing
// on leaving): a refused cut-off date gives its message and the key sends nothing (only the
// check's own reading of the server's date); a valid one, typed as eight digits, is rewritten
// and the key runs the book.
TEST_F(Libros, FechaDeCorteRechazadaDetieneCadaTecla) {
  // The query by which the cut-off check reads the server's date. It is compared whole, to tell
  // the check's own reading from a run of the book.
  const char* const hoy = "select convert(char(8),getdate(),112)";
  // A date that is no date is refused before the server is asked. A well-formed one is compared
  // with the server's day, so 15/12/2026 is refused against 14/12/2026, and it is refused too when
  // that day cannot be read.
  const struct {
    const char* fecha;
    int servidor;  // 0: not asked; 1: the server's date answers; 2: no row
    const char* mensaje;
    bool cursorEnLaFecha;
  } casos[] = {
      {"31/02/2026", 0, "Fecha incorrecta", true},
      {"", 0, "Fecha incorrecta", true},
      {"15122026", 1, "La fecha de corte no puede ser superior a la fecha del sistema 14/12/2026", false},
      {"14/12/2026", 2, "No hay comunicación con el servidor, imposible determinar fecha del sistema", false},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.fecha);
    auto f = Nuevo(Forma::LIAR);
    f->txFecha->setText(QString::fromUtf8(c.fecha));
    if (c.servidor == 1) EncoleValor("20261214");
    // A result with a column but no row plays the part of a server that does not answer with a
    // date.
    if (c.servidor == 2) conexion_->EncoleFilas({"c"}, {});
    // Both counts are taken after the load and before the click, so the lists below contain just
    // what the key caused.
    const std::size_t antes = Enviados(), cajas = Cajas().size();
    Clic(*f, "Visualizar", f->txPagDesde);
    EXPECT_EQ(CajasDesde(cajas), std::vector<QString>{QString::fromUtf8(c.mensaje)});
    // When the server is not asked, nothing at all may be sent; otherwise its date query is the
    // one batch allowed.
    EXPECT_EQ(LotesDesde(antes), c.servidor ? std::vector<std::string>{hoy} : std::vector<std::string>{});
    EXPECT_FALSE(f->FechaValida);
    EXPECT_TRUE(f->isVisible());
    // Checked for the two cases in which the date itself is wrong, where the cursor must return to
    // the box to be corrected.
    if (c.cursorEnLaFecha) EXPECT_EQ(QApplication::focusWidget(), f->txFecha);
    // No answer left over: the check read exactly what was queued for it.
    EXPECT_EQ(conexion_->RespuestasPendientes(), 0u);
    // "Salir" leaves whatever the date holds: nothing is checked or sent, and the form closes.
    const std::size_t enviados = Enviados();
    // The cursor stays where the refusal left it. In the first two cases that is the date box with
    // its wrong date, so leaving it for "Salir" would show any check that runs on the way out.
    Clic(*f, "Salir", f->focusWidget());
    EXPECT_FALSE(f->isVisible());
    // Just the message of the first key, so closing the form added none.
    EXPECT_EQ(Cajas().size(), cajas + 1);
    EXPECT_EQ(Enviados(), enviados);
  }
  auto f = Nuevo(Forma::LIAR);
  f->txFecha->setText(QStringLiteral("01122026"));
  // Columns without rows: the date is accepted and the book is asked for, but there is nothing to
  // show.
  EncoleInforme({"c1", "c2", "c3", "c4", "c5", "c6", "c7", "c8", "c9"}, {});
  const std::size_t antes = Enviados(), cajas = Cajas().size();
  Clic(*f, "Visualizar", f->txPagDesde);
  EXPECT_EQ(f->txFecha->text(), QStringLiteral("01/12/2026"));
  EXPECT_TRUE(f->FechaValida);
  // The three batches in order: the check's date, the server's date and time, and the book. The
  // cut-off in the call is the typed 1 December and not the server's day.
  EXPECT_EQ(LotesDesde(antes), (std::vector<std::string>{hoy, " exec marbo..sp_CUST_fecha_hora 112 ",
                                                         "execute custodia..sp_ACC_ResumenLibroAccio\r\n @emisor=null\r\n"
                                                         ",@tipo_informe='A'\r\n,@fecha='20261201'"}));
  EXPECT_EQ(CajasDesde(cajas), std::vector<QString>{QStringLiteral("No existe información para mostrar en el informe.")});
  EXPECT_EQ(conexion_->RespuestasPendientes(), 0u);
}

// An issuer's own user must see no book but its own. Two users are tried, one whose issuer has
// emissions and one whose issuer has none.
TEST_F(Libros, UsuarioDeEmisorQuedaFijoEnSuEmisor) {
  // The issuer's operator: the company code, its lists loaded, box and label disabled.
  gLineaComandos = QStringLiteral("-uEMIALIM -tALIMS -eALIMS -iEMISO");
  // The locked issuer is loaded right after the profile and before the date, so the answers go in
  // an order that Nuevo does not provide, and the form is built directly.
  EncolePerfil("OPEMI");
  EncoleEmisor(false);
  EncoleValor("14/12/2026");
  EncoleTipos();
  CIINLIAR f;
  // The first batch of the load asks for the profile with the user and company type taken from the
  // command line set above.
  EXPECT_EQ(Lote(0), "execute custodia..sp_UTIL_Perfil @usuario='EMIALIM'\r\n,@sistema='VORTA'\r\n,@perfil=null\r\n"
                     ",@llamada='e'\r\n,@tipo_empresa='EMISO'");
  EXPECT_EQ(f.txEmisor->text(), QStringLiteral("ALIMS"));
  EXPECT_EQ(f.txNombreEmisor->text(), QStringLiteral("ALIMENTOS DEL VALLE S.A."));
  EXPECT_EQ(f.coEmisiones->count(), 3);
  // With the box and its label both disabled, neither typing nor the pick list can put another
  // issuer in it.
  EXPECT_FALSE(f.txEmisor->isEnabled());
  EXPECT_FALSE(f.etEmisor->isEnabled());
  // An issuer's user of another profile is locked as well; an issuer without share
  // emissions keeps its code (no message while the form loads), so its book finds nothing
  // rather than every issuer's.
  gLineaComandos = QStringLiteral("-uEMISOR -tFENIX -eFENIX -iEMISO");
  EncolePerfil("EMISO");
  // Name and an empty emissions answer: the load stops there for this issuer and no ISINs are
  // queued.
  EncoleValor("COMPAÑIA FENIX S.A.");
  conexion_->EncoleFilas({"cod_emi"}, {});
  EncoleValor("14/12/2026");
  EncoleTipos();
  CIINLIAR otro;
  // The issuer without emissions raised no message while loading. The same condition does raise
  // one when a key is pressed, as checked further down.
  EXPECT_TRUE(Cajas().empty());
  EXPECT_EQ(otro.txEmisor->text(), QStringLiteral("FENIX"));
  EXPECT_FALSE(otro.txEmisor->isEnabled());
  // The key's answers with an issuer in the box: the date check, the name and emissions read
  // again, then the date and time. Nothing is queued for the book itself.
  EncoleValor("20261214");
  EncoleValor("COMPAÑIA FENIX S.A.");
  conexion_->EncoleFilas({"cod_emi"}, {});
  conexion_->EncoleFilas({"fecha", "hora"}, {{"14/12/2026", "10:00:00"}});
  otro.Pulse(QStringLiteral("Visualizar"));
  // An unlocked box would have been emptied at this point; the locked one keeps its code.
  EXPECT_EQ(otro.txEmisor->text(), QStringLiteral("FENIX"));
  EXPECT_EQ(Cajas(), (std::vector<QString>{QStringLiteral("Emisor no tiene emisiones de acciones estandarizadas registradas"),
                                           QStringLiteral("No existe información para mostrar en el informe.")}));
  // The call must name the issuer: @emisor=null would ask for every issuer's book.
  EXPECT_EQ(conexion_->UltimoLote(),
            "execute custodia..sp_ACC_ResumenLibroAccio\r\n @emisor='FENIX'\r\n,@tipo_informe='A'\r\n,@fecha='20261214'");
}

// One run over two issuers. ALIMS covers annotations of both kinds, a long name and an unknown
// type; ZETA has no shares issued, so there is nothing to divide by.
TEST_F(Libros, LibroDeAccionistasColumnaPorColumna) {
  auto f = Nuevo(Forma::LIAR);
  // The name has room for 60 characters: 40 on its line and 20 on the next. The rest, "
  // LARGUISIMO", is not printed.
  const std::string nombreLargo = "CORPORACION INDUSTRIAL Y COMERCIAL DEL VALLE S.A. CON NOMBRE LARGUISIMO";
  // A row with an empty type opens a group and brings the shares issued (1000) and those not
  // dematerialized (100). In the holder rows columns 6 and 7 are the C.E.B. figure and the
  // holding, followed by the A and R annotations.
  EncoleInforme({"c1", "c2", "c3", "c4", "c5", "c6", "c7", "c8", "c9"},
                {{"ALIMS", "", "", "", "ALIMENTOS DEL VALLE S.A.", "", "1000", "100", ""},
                 {"ALIMS", "", "010", "200011111", "PEREIRA SOTO HUGO", "100", "250", "0", "0"},
                 {"ALIMS", "", "020", "3101300002", "INVERSIONES EL ROBLE S.A.", "0", "300", "30", "20"},
                 {"ALIMS", "", "020", "3101300001", nombreLargo, "50", "50", "0", "0"},
                 {"ALIMS", "", "099", "77", "TIPO DESCONOCIDO", "10", "10", "0", "5"},
                 // A group of no shares issued: its percentages print blank and the run goes on.
                 {"ZETA", "", "", "", "ZETA S.A.", "", "0", "0", ""},
                 {"ZETA", "", "010", "100000001", "UNO", "0", "5", "0", "0"}});
  const QString texto = Copia(*f);
  const std::size_t enviados = Enviados();
  EXPECT_EQ(Lote(enviados - 1),
            "execute custodia..sp_ACC_ResumenLibroAccio\r\n @emisor=null\r\n,@tipo_informe='A'\r\n,@fecha='20261214'");
  // The text after << is evaluated just when the check fails, so front() is not reached with an
  // empty list.
  EXPECT_TRUE(Cajas().empty()) << Cajas().front().toStdString();
  const QStringList l = Lineas(texto, 3);
  // The widths add up to 131, the full width of the book.
  const std::initializer_list<int> anchos{3, 3, 1, 23, 1, 40, 1, 14, 2, 14, 4, 7, 1, 1, 14, 2};
  // The second quantity is worked out from the row: 250 held less 100 C.E.B. leaves 150 C.F.B. The
  // percentage is 250 of 1000 issued.
  EXPECT_EQ(Campos(LineaCon(l, QStringLiteral("PEREIRA")), anchos),
            (QStringList{B(3), "010", B(1), D("2-0001-1111", 23), B(1), I("PEREIRA SOTO HUGO", 40), B(1), D("100", 14), B(2),
                         D("150", 14), B(4), "25.0000", "%", B(1), B(14), ""}));
  // A holder with both annotations takes two lines: 30 A on its own and 20 R below, in the same
  // column.
  const int roble = l.indexOf(LineaCon(l, QStringLiteral("INVERSIONES EL ROBLE")));
  EXPECT_EQ(Campos(l[roble], anchos),
            (QStringList{B(3), "020", B(1), D("3-101-300002", 23), B(1), I("INVERSIONES EL ROBLE S.A.", 40), B(1), D("0", 14), B(2),
                         D("300", 14), B(4), "30.0000", "%", B(1), D("30", 14), " A"}));
  EXPECT_EQ(l[roble + 1], B(115) + D("20", 14) + " R");
  const int larga = l.indexOf(LineaCon(l, QStringLiteral("CORPORACION INDUSTRIAL")));
  EXPECT_EQ(l[larga].mid(31, 40), I("CORPORACION INDUSTRIAL Y COMERCIAL DEL V", 40));
  // The continuation carries the rest of the name and is filled with blanks up to the width of
  // 131.
  EXPECT_EQ(l[larga + 1], B(31) + I("ALLE S.A. CON NOMBRE", 40) + B(60));
  // The text for an unknown type is cut to its 23 places. With no A annotation, the R one moves up
  // to the holder's own line.
  EXPECT_EQ(Campos(LineaCon(l, QStringLiteral("TIPO DESCONOCIDO")), anchos),
            (QStringList{B(3), "099", B(1), "CÓDIGO 099 NO REGISTRAD", B(1), I("TIPO DESCONOCIDO", 40), B(1), D("10", 14), B(2),
                         D("0", 14), B(4), " 1.0000", "%", B(1), D("5", 14), " R"}));
  const int totales = l.indexOf(B(72) + "______________  ______________   _________ ________________");
  // The lines below take positions from this one, so the test stops if the rule was not found.
  ASSERT_GT(totales, 0);
  const QStringList bloque = l.mid(totales, 9);
  // C.E.B. adds 100 + 0 + 50 + 10 = 160 and C.F.B. 150 + 300 + 0 + 0 = 450. Together they are 610
  // of 1,000 issued, which gives the 61.000%.
  EXPECT_EQ(bloque[1], B(72) + D("160", 14) + B(2) + D("450", 14) + B(4) + " 61.000% " + D("30", 14) + " A");
  // The R annotations are 20 + 5 = 25.
  EXPECT_EQ(bloque[2], B(72) + QString(30, '_') + B(13) + D("25", 14) + " R");
  EXPECT_EQ(bloque[3], B(31) + I("ACCIONES DESMATERIALIZADAS", 57) + D("610", 14));
  EXPECT_EQ(bloque[4], B(31) + I("ACCIONES NO DESMATERIALIZADAS", 57) + D("100", 14) + B(4) + "10.0000% ");
  // The balance closes the account: 1,000 issued - 610 dematerialized - 100 not dematerialized =
  // 290.
  EXPECT_EQ(bloque[5], B(31) + I("SALDO", 57) + D("290", 14));
  EXPECT_EQ(bloque[6], B(72) + "                ______________");
  EXPECT_EQ(bloque[7], B(31) + I("TOTAL DE ACCIONES", 57) + D("1,000", 14));
  EXPECT_EQ(bloque[8], B(72) + QString(59, '='));
  // The legend lists the types met in this group, including the unknown one, in the order 010,
  // 020, 099.
  EXPECT_EQ(l.mid(totales + 9, 6),
            (QStringList{"", "- Notas:",
                         "-   C.E.B.: Indica que las acciones fueron compradas mediante negociación en la Kastelia.",
                         "-   C.F.B.: Indica que las acciones NO fueron compradas mediante negociación en la Kastelia.",
                         "-   Las anotaciones marcadas con una 'A' representan otros tipos de anotaciones.",
                         "-   TAC (Tipo de accionista): [010] CEDULA DE IDENTIDAD NACIONAL; [020] CEDULA JURIDICA; [099] CÓDIGO 099 NO "
                         "REGISTRADO."}));
  // Without an issuer the block names no ISIN; each group on its pages, numbered from 1.
  EXPECT_EQ(texto.count(QStringLiteral("| Código de isin:  ")), 2);
  EXPECT_EQ(texto.count(QStringLiteral("PÁGINA: 1\r\n")), 2);
  EXPECT_TRUE(texto.contains(QStringLiteral("EMISOR: ZETA S.A.")));
  // One page end for each of the two groups.
  EXPECT_EQ(texto.count(QLatin1Char('\f')), 2);
  // Field 11 is the percentage. With no shares issued it is seven blanks, not a zero.
  EXPECT_EQ(Campos(LineaCon(l, QStringLiteral(" UNO ")), anchos)[11], B(7));
  // Searched from the end, since ALIMS has the same rule above its own totals.
  const int zeta = l.lastIndexOf(B(72) + "______________  ______________   _________ ________________");
  // The sums start again with each group: nothing of the 160, 450 or 30 of ALIMS appears here.
  EXPECT_EQ(l[zeta + 1], B(72) + D("0", 14) + B(2) + D("5", 14) + B(4) + B(7) + "% " + D("0", 14) + " A");
  EXPECT_EQ(l[zeta + 4], B(31) + I("ACCIONES NO DESMATERIALIZADAS", 57) + D("0", 14) + B(4) + B(7) + "% ");
  // 0 issued less 5 held gives -5, so the balance is allowed to be negative.
  EXPECT_EQ(l[zeta + 5], B(31) + I("SALDO", 57) + D("-5", 14));
  EXPECT_EQ(texto.count(QStringLiteral("LIBRO DE ACCIONISTAS AL 14 DE DICIEMBRE DE 2026")), 2);
  // After a run over all issuers the box holds the name of the last group printed.
  EXPECT_EQ(f->txNombreEmisor->text(), QStringLiteral("ZETA S.A."));
}

// Chosen pages are written alone, but the whole book still has to be laid out so that pages 3 and
// 4 hold what they would in a full run.
TEST_F(Libros, PaginasTresYCuatroSolas) {
  auto f = Nuevo(Forma::LIAR);
  Filas filas{{"ALIMS", "", "", "", "ALIMENTOS DEL VALLE S.A.", "", "1000000", "0", ""}};
  // 400 holders fill six pages. The names run from TENEDOR 1001 to TENEDOR 1400, all of one
  // length, so none is part of another.
  for (int i = 1; i <= 400; ++i)
    filas.push_back({"ALIMS", "", "010", std::to_string(200000000 + i), "TENEDOR " + std::to_string(1000 + i), "0", "10", "0", "0"});
  EncoleInforme({"c1", "c2", "c3", "c4", "c5", "c6", "c7", "c8", "c9"}, filas);
  f->txPagDesde->setText(QStringLiteral("3"));
  f->txPagHasta->setText(QStringLiteral("4"));
  const QString texto = Copia(*f);
  // The pages left out are counted too.
  EXPECT_EQ(f->motor.ContadorPaginas, 6);
  for (const char* pagina : {"PÁGINA: 1\r\n", "PÁGINA: 2\r\n", "PÁGINA: 5\r\n", "PÁGINA: 6\r\n"})
    EXPECT_FALSE(texto.contains(QString::fromUtf8(pagina))) << pagina;
  EXPECT_TRUE(texto.contains(QStringLiteral("PÁGINA: 3\r\n")));
  EXPECT_TRUE(texto.contains(QStringLiteral("PÁGINA: 4\r\n")));
  EXPECT_EQ(texto.count(QLatin1Char('\f')), 2);
  // The first holder belongs to page 1 and the totals to the last page, so neither may appear in
  // the copy.
  EXPECT_FALSE(texto.contains(QStringLiteral("TENEDOR 1001 ")));
  EXPECT_FALSE(texto.contains(QStringLiteral("TOTAL DE ACCIONES")));
  // Headings are written for the two chosen pages and not for the skipped ones.
  EXPECT_EQ(texto.count(QStringLiteral("LIBRO DE ACCIONISTAS AL")), 2);
}

// A group without holders is enough, since the headings and the closing notes are printed all the
// same.
TEST_F(Libros, LibroDetalladoYSuNotaDeDosLineas) {
  auto f = Nuevo(Forma::LIAC);
  EncoleInforme({"c1", "c2", "c3", "c4", "c5", "c6", "c7", "c8", "c9"},
                {{"ALIMS", "", "", "", "ALIMENTOS DEL VALLE S.A.", "", "1000", "0", ""}});
  const QStringList l = Lineas(Copia(*f), 3);
  const int nota = l.indexOf(QStringLiteral("- Notas:"));
  ASSERT_GT(nota, 0);
  // Two things set this book apart from the test of the other one: the note on annotations
  // explains 'R' and continues on a second line, and the legend, with no types collected, ends
  // without its colon.
  EXPECT_EQ(l.mid(nota + 3, 3),
            (QStringList{"-   Las anotaciones marcadas con una 'R' representan acciones entregadas en garantía al Tramontel de "
                         "Recompras de la",
                         "    Kastelia, las marcadas con una 'A' representan otros tipos de anotaciones.",
                         "-   TAC (Tipo de accionista)."}));
  EXPECT_TRUE(LineaCon(l, QStringLiteral("DETALLE LIBRO DE ACCIONISTAS AL 14 DE DICIEMBRE DE 2026")).size() > 0);
  // No ISIN follows the label because none was chosen. 19 + 74 + 38 characters close the box at
  // 131.
  EXPECT_EQ(LineaCon(l, QStringLiteral("| Código de isin:")),
            QStringLiteral("| Código de isin:  ") + B(74) + QStringLiteral("Cantidad de acciones emitidas: 1,000 |"));
}

// The investor book groups by fund and not just by company, and it closes with the participations
// still available. HORIZ1 is partly held and HORIZ2 fully held.
TEST_F(Libros, LibroDeInversionistasDetalladoCierraConLoDisponible) {
  auto f = Nuevo(Forma::LIIR);
  std::vector<std::string> columnas;
  // The investor rows have 14 columns. The last ones bring the nominal value, the fund and the
  // currency, which go into the heading of the group.
  for (int i = 1; i <= 14; ++i) columnas.push_back("c" + std::to_string(i));
  EncoleInforme(columnas,
                {{"HORIZ", "", "", "", "HORIZONTE FONDOS", "", "200", "", "", "1.5", "HORIZ1", "", "02", "DOLARES  DE EEUU"},
                 {"HORIZ", "", "010", "200011111", "ARIAS MORA TERESA", "20", "50", "10", "0", "", "HORIZ1", "", "", ""},
                 // Another fund of the same company starts a group of its own.
                 {"HORIZ", "", "", "", "HORIZONTE FONDOS", "", "100", "", "", "1000", "HORIZ2", "", "01", "COLONES"},
                 {"HORIZ", "", "020", "3101300005", "INVERSIONES MARINAS S.A.", "0", "100", "0", "0", "", "HORIZ2", "", "", ""}});
  const QString texto = Copia(*f);
  const QStringList l = Lineas(texto, 3);
  // This layout does not split the holding: the 20 of column 6 is not printed, and 17 blanks take
  // the place of that figure. 50 of 200 gives 25.0000%.
  EXPECT_EQ(Campos(LineaCon(l, QStringLiteral("ARIAS MORA")), {3, 3, 1, 23, 1, 40, 17, 14, 4, 7, 1, 1, 14, 2}),
            (QStringList{B(3), "010", B(1), D("2-0001-1111", 23), B(1), I("ARIAS MORA TERESA", 40), B(17), D("50", 14), B(4),
                         "25.0000", "%", B(1), D("10", 14), " A"}));
  // The nominal value is shown with five decimals, 1.5 as 1.50000, and the currency's name is
  // tidied as in the currency list.
  EXPECT_EQ(LineaCon(l, QStringLiteral("|Fondo: HORIZ1")),
            QStringLiteral("|Fondo: HORIZ1  Moneda: 02 Dolares De Eeuu            Valor nominal: 1.50000                         "
                           "Participaciones emitidas: 200|"));
  const int disponible = l.indexOf(LineaCon(l, QStringLiteral("PARTICIPACIONES DISPONIBLES")));
  ASSERT_GT(disponible, 0);
  // 200 issued less 50 held leaves 150 available, 75% of the fund.
  EXPECT_EQ(l[disponible], B(31) + I("PARTICIPACIONES DISPONIBLES", 57) + D("150", 14) + B(4) + "75.0000% ");
  // The closing sum adds what is held and what is available, 50 + 150 = 200, so it comes back to
  // the amount issued.
  EXPECT_EQ(l.mid(disponible + 1, 4),
            (QStringList{B(72) + "                --------------   --------- ----------------",
                         B(88) + D("200", 14) + B(4) + "100.000% " + D("10", 14) + " A", B(115) + D("0", 14) + " R",
                         B(72) + "                ==============   ========= ================"}));
  // A fund fully held has nothing available.
  EXPECT_EQ(texto.count(QStringLiteral("PARTICIPACIONES DISPONIBLES")), 1);
  // The page number starts again for each fund, even within the same company.
  EXPECT_EQ(texto.count(QStringLiteral("PÁGINA: 1\r\n")), 2);
  EXPECT_EQ(texto.count(QStringLiteral("SOCIEDAD DE FONDOS DE INVERSIÓN: HORIZONTE FONDOS")), 2);
  // HORIZ2 lists type 020 alone, so the types collected for HORIZ1 do not carry over into the next
  // group.
  EXPECT_TRUE(texto.contains(QStringLiteral("   -   TIN (Tipo de inversionista): [020] CEDULA JURIDICA.")));
}

// Whole-number figures take a path of machine words; the same figures written as decimals
// (".0") take the decimal one. Both books must come out byte for byte the same: signs, a C.F.B.
// below zero, rounding of the percentage both ways, figures wider than their field, a dividend
// beyond 64 bits, sums past a machine word, a row beyond one (mixed with whole rows in its group)
// and groups of no shares or of a negative figure.
TEST_F(Libros, CifrasEnterasYDecimalesImprimenLoMismo) {
  // Each row is the C.E.B. figure, the holding, and the A and R annotations. Leading zeros and
  // "-0" are included because they are valid whole numbers whose text differs from what must be
  // printed.
  const std::vector<std::array<std::string, 4>> tenedores{
      {"100", "250", "0", "0"},          {"0", "300", "30", "20"},
      {"-5", "-20", "-3", "0"},          {"300", "250", "0", "7"},
      {"1", "1", "0", "0"},              {"2", "2", "0", "0"},
      {"3", "5", "0", "0"},              {"-1", "-1", "0", "0"},
      {"0", "7", "0", "-4"},             {"99999999999999", "99999999999999", "0", "0"},
      {"007", "0100", "-0", "00"},       {"-0", "-0012", "0", "0030"},
      {"999999999999999", "1234567890123456", "12345678901234567", "0"},
      {"-9223372036854775808", "0", "0", "0"},  // its C.F.B. leaves the machine word
      {"1", "99999999999999999999", "0", "0"}};
  // Amounts issued, one per group. The last is just under the largest signed 64-bit number,
  // 9223372036854775807.
  const char* const emitidas[] = {"1000", "3", "1600000", "0", "-1000", "9000000000000000000"};
  // Twelve of these add up to 10800000000000000000, more than a signed 64-bit word holds, though
  // each one fits.
  const std::string grande = "900000000000000000";
  // Prints a whole book and returns its text. decimales is added to each figure, so two runs
  // differ in how the numbers are written and not in their value.
  const auto corra = [&](Forma forma, const std::string& decimales) {
    const bool fondos = forma == Forma::LIIN;
    auto f = Nuevo(forma);
    Filas filas;
    const auto numero = [&](const std::string& v) { return v + decimales; };
    for (const char* e : emitidas) {
      const std::string grupo = std::string("G") + e;
      // The opening row of a group. The shares not dematerialized in column 8 exist for the share
      // book alone, so the fund book gets an empty text there.
      filas.push_back({grupo, "", "", "", "EMISOR " + grupo, "", numero(e), fondos ? "" : numero("10"), "", "1.5", "F1", "", "02",
                       "DOLARES"});
      std::vector<std::array<std::string, 4>> suyos = tenedores;
      // Compares pointers and not texts, which works because e is a copy of the array's own
      // element. The large holders go just to the last group.
      if (e == emitidas[5])
        for (int i = 0; i < 12; ++i) suyos.push_back({grande, grande, grande, "0"});
      for (std::size_t n = 0; n < suyos.size(); ++n) {
        const auto& t = suyos[n];
        // Types alternate between 020 and 010 so that both enter the legend, and the
        // identification numbers follow the holder's position.
        filas.push_back({grupo, "", n % 2 ? "010" : "020", std::to_string(200000000 + n), "TENEDOR " + std::to_string(n),
                         numero(t[0]), numero(t[1]), numero(t[2]), numero(t[3]), "", "F1", "", "", ""});
      }
    }
    std::vector<std::string> columnas;
    for (int i = 1; i <= 14; ++i) columnas.push_back("c" + std::to_string(i));
    EncoleInforme(columnas, filas);
    const QString texto = Copia(*f);
    EXPECT_TRUE(Cajas().empty()) << Cajas().front().toStdString();
    // The footers' clock may tick between the two runs.
    return QString(texto).replace(QRegularExpression(QStringLiteral("\\d\\d/\\d\\d/\\d{4} \\d\\d:\\d\\d:\\d\\d")), QStringLiteral("HORA"));
  };
  for (const Forma forma : {Forma::LIAR, Forma::LIIN}) {
    // The same rows are sent twice, first as "250" and then as "250.0".
    const QString enteras = corra(forma, ""), decimales = corra(forma, ".0");
    // Makes sure there is something to compare: two empty copies would also be equal. Six groups
    // of fifteen holders pass this bound easily.
    EXPECT_GT(enteras.count(QStringLiteral("TENEDOR ")), 6 * 13);
    const QStringList a = enteras.split(QStringLiteral("\r\n")), b = decimales.split(QStringLiteral("\r\n"));
    // Stops here if the lengths differ, since the loop uses one index for both lists.
    ASSERT_EQ(a.size(), b.size());
    // Compared line by line, so a failure names the line and shows its two versions.
    for (int i = 0; i < a.size(); ++i) EXPECT_EQ(a[i], b[i]) << "línea " << i;
  }
}

// Names are placed straight from the server's bytes: blanks around them dropped, characters
// beyond ASCII counted as characters, a name over 40 of them continued on the next line.
TEST_F(Libros, NombresDeTenedoresEnSusCuarentaLugares) {
  auto f = Nuevo(Forma::LIAR);
  // Two of its characters, Á and Ñ, take two bytes each in UTF-8, so counting bytes would give 42
  // and wrongly send the end of the name to a second line.
  const std::string cuarenta = "ÁVILA MUÑOZ Y ASOCIADOS DE LA ZONA NORTE";  // 40 characters, 42 bytes
  // The same forty characters come once with blanks around them and once followed by five more, to
  // try both sides of the limit.
  EncoleInforme({"c1", "c2", "c3", "c4", "c5", "c6", "c7", "c8", "c9"},
                {{"ALIMS", "", "", "", "ALIMENTOS DEL VALLE S.A.", "", "1000", "100", ""},
                 {"ALIMS", "", "010", "200011111", "   PEREIRA SOTO HUGO  ", "1", "1", "0", "0"},
                 {"ALIMS", "", "010", "200011112", "  " + cuarenta + "  ", "1", "1", "0", "0"},
                 {"ALIMS", "", "010", "200011113", cuarenta + "ÑANDÚ", "1", "1", "0", "0"}});
  const QStringList l = Lineas(Copia(*f), 3);
  const int pereira = l.indexOf(LineaCon(l, QStringLiteral("PEREIRA")));
  // The blanks sent around the name are gone: it starts at the first place of its field, and one
  // blank separates it from the next.
  EXPECT_EQ(l[pereira].mid(31, 41), I("PEREIRA SOTO HUGO", 40) + B(1));
  EXPECT_EQ(l[pereira + 1].left(3), B(3));
  // Found by the formatted identification, because the two long names begin alike.
  const int avila = l.indexOf(LineaCon(l, QStringLiteral("2-0001-1112")));
  EXPECT_EQ(l[avila].mid(31, 41), QString::fromStdString(cuarenta) + B(1));
  EXPECT_EQ(l[avila + 1].left(3), B(3));
  const int nandu = l.indexOf(LineaCon(l, QStringLiteral("2-0001-1113")));
  EXPECT_EQ(l[nandu].mid(31, 41), QString::fromStdString(cuarenta) + B(1));
  // Just the five characters past the fortieth are on the continuation line, whole even though two
  // of them take more than one byte.
  EXPECT_EQ(l[nandu + 1], B(31) + I("ÑANDÚ", 40) + B(60));
}

// The data file writes a comma after each field, the last one included, and ends the row with CR
// and LF. The share book leaves out the second column, "X", and the investor book keeps it.
TEST_F(Libros, ArchivoDeDatosConSusColumnas) {
  const struct {
    Forma forma;
    const char *nombre, *linea;
  } casos[] = {{Forma::LIAR, "_LibroAccionistas.TXT", "ALIMS,010,200011111,PEREIRA,1,2,3,4,\r\n"},
               {Forma::LIIN, "_LibroInversionistas.TXT", "ALIMS,X,010,200011111,PEREIRA,1,2,3,4,\r\n"}};
  for (const auto& c : casos) {
    auto f = Nuevo(c.forma);
    EncoleInforme({"c1", "c2", "c3", "c4", "c5", "c6", "c7", "c8", "c9"},
                  {{"ALIMS", "X", "010", "200011111", "PEREIRA", "1", "2", "3", "4"}});
    const QString ruta = dir_.filePath(QString::fromLatin1(c.nombre));
    // The answer to the file dialog has to be ready before the key is pressed, because the key
    // asks for the path while it runs.
    documentos_.Elija(ruta);
    f->Pulse(QStringLiteral("Ascii"));
    QFile archivo(ruta);
    ASSERT_TRUE(archivo.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(archivo.readAll()), QString::fromLatin1(c.linea));
    // The dialog must also have offered this name by itself, after some folder; the chosen path
    // alone would not prove it.
    EXPECT_TRUE(documentos_.Pedidos().back().nombreInicial.endsWith(QLatin1Char('/') + QString::fromLatin1(c.nombre)));
    EXPECT_EQ(documentos_.Pedidos().back().titulo, QStringLiteral("Destino y nombre del archivo ASCII a generar"));
    EXPECT_EQ(Cajas().back(), QStringLiteral("1 registros transferidos exitosamente"));
  }
}

TEST_F(Libros, FallaDelArchivoTerminaComoError) {
  auto f = Nuevo(Forma::LIAR);
  EncoleInforme({"c1", "c2", "c3", "c4", "c5", "c6", "c7", "c8", "c9"},
                {{"ALIMS", "", "", "", "ALIMENTOS DEL VALLE S.A.", "", "1000", "0", ""}});
  // The folders of this path do not exist inside the temporary directory, so the copy cannot be
  // created there.
  documentos_.Elija(dir_.filePath(QStringLiteral("no/existe/copia.txt")));
  // Pressed directly and not through Copia, which would choose a valid path of its own.
  f->Pulse(QStringLiteral("copia"));
  // Stops the test when no message came, since the checks below read the last one.
  ASSERT_FALSE(Cajas().empty());
  EXPECT_TRUE(Cajas().back().startsWith(QStringLiteral("Error ["))) << Cajas().back().toStdString();
  // The title is checked apart from the text, so the failure is told as a printing error and not
  // as an ordinary notice.
  EXPECT_EQ(mensajes_.Cajas().back().titulo, QStringLiteral("Error en impresión"));
}

}  // namespace libro_registro_test_cpp
