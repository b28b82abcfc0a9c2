// The loan screen on the scripted connection: its load for each caller, the call its filters
// build, error rows, the grid's formats, colours and sort, the checks of the issue boxes, the
// issue pick list and the opening of the detail windows.
#include "lending/tests/PantallaPrestamo.h"

#include <QApplication>
#include <QFocusEvent>
#include <QLineEdit>
#include <QRadioButton>

#include "lending/GlobalesPrestamo.h"
#include "picklists/ListaConOrden.h"
#include "picklists/EtiquetaClic.h"
#include "picklists/GlobalesListas.h"
#include "platform/ui/CajaMascara.h"
#include "platform/ui/Cuadricula.h"
#include "platform/ui/Mensajes.h"

namespace mepreinf_test_cpp {

using pruebas::Filas;
using pruebas::Prestamo;

QStringList Items(const QComboBox* c) {
  QStringList r;
  for (int i = 0; i < c->count(); ++i) r << c->itemText(i);
  return r;
}

// Delivers the focus-out event straight to the box, so its check runs before this returns and no
// window has to be active.
void Salga(QWidget* caja) {
  QFocusEvent sale(QEvent::FocusOut, Qt::TabFocusReason);
  QApplication::sendEvent(caja, &sale);
}

// Reads the colour the model hands to the view. A cell without one would give an invalid QColor,
// which differs from black, so the cases expecting black need the model to state it.
QColor Letra(plataforma::Cuadricula& t, int fila, int columna) {
  return t.Modelo().data(t.Modelo().index(fila, columna), Qt::ForegroundRole).value<QColor>();
}

class Prestamos : public pruebas::PantallaPrestamo {};

TEST_F(Prestamos, LaCargaLlamaPorCadaQuienConSusFiltros) {
  // The three nulls are issuer, instrument and series, whose boxes are empty at the load.
  const std::string llamada = "exec estandar..sp_PRE_info_prestamos null,null,null,";
  // The two names that open each argument list are the participant filter and the two that close
  // it are who is asking. The exchange leaves the filter null and asks as KTL; a participant is
  // held to its own company and branch in both places.
  const struct {
    const char *nombre, *linea, *participante;
    bool libre;
    std::string empresa;
  } casos[] = {
      {"la bolsa ve a todos", pruebas::kBolsa, "TODOS", true, "null,null,'A',null,null,null,null,'A','KTL','KTL'"},
      {"un puesto queda en su sucursal", pruebas::kCorredor, "ALDEB-ALDEB", false,
       "'ALDEB','ALDEB','A',null,null,null,null,'A','ALDEB','ALDEB'"},
      // A branch without its item still sends its own company and branch, never the box's text.
      {"una sucursal sin item", "-uX -tALDEB -eSUR -iDEPOS", "", false,
       "'ALDEB','SUR','A',null,null,null,null,'A','ALDEB','SUR'"},
  };
  for (const auto& k : casos) {
    const auto desde = conexion->Lotes().size();
    auto f = Abra(k.linea);
    // The order matters: the participants and the currencies come first, because the boxes they
    // fill take part in the call for the loans.
    EXPECT_EQ(Desde(desde), (std::vector<std::string>{pruebas::kParticipantes, pruebas::kMonedas, llamada + k.empresa}))
        << k.nombre;
    EXPECT_EQ(f->cmbparticipante->currentText(), k.participante) << k.nombre;
    EXPECT_EQ(f->cmbparticipante->isEnabled(), k.libre) << k.nombre;
    EXPECT_EQ(Items(f->cmbparticipante), (QStringList{"TODOS", "ABC-02", "ALDEB-ALDEB", "ALDEB-NORTE"}));
    EXPECT_EQ(Items(f->monedas), (QStringList{"TODAS LAS MONEDAS", "01 COLONES", "02 DOLARES ESTADOU"}));
    EXPECT_EQ(Items(f->cmbposicion), (QStringList{"Ambos", "Prestatario", "Prestamista"}));
    // No kind of date is chosen at the start, which is why the date kind and both limits go out as
    // null.
    EXPECT_EQ(f->cmbfecha->currentIndex(), -1);
    EXPECT_TRUE(f->optambos->isChecked());
    EXPECT_EQ(f->mskfec_ini->Texto(), "__/__/____");
  }
  EXPECT_TRUE(mensajes.Cajas().empty());
}

TEST_F(Prestamos, LaLlamadaSigueALosFiltros) {
  // The arguments in order: issuer, instrument, series, participant, branch, side, currency, date
  // kind, date from, date to, loan type, and then the caller's company and branch. Each case
  // changes few filters, so the others must stay at their neutral null or 'A'.
  const struct {
    const char* nombre;
    std::function<void(MEPREINF&)> filtro;
    // The first eleven arguments; the loop adds the caller's two, which no filter changes.
    std::string argumentos;
  } casos[] = {
      {"participante", [](MEPREINF& f) { f.cmbparticipante->setCurrentIndex(1); },
       "null,null,null,'ABC','02','A',null,null,null,null,'A'"},
      {"vencimiento desde", 
       [](MEPREINF& f) {
         // Item 1 of the date box is sent as 'P'. The day typed as 05/03/2024 goes out as
         // 20240305, and the limit left blank stays null.
         f.cmbfecha->setCurrentIndex(1);
         f.mskfec_ini->FijeTexto(QStringLiteral("05/03/2024"));
       },
       "null,null,null,null,null,'A',null,'P','20240305',null,'A'"},
      {"ejecución hasta, sin revisar la fecha",
       [](MEPREINF& f) {
         // Item 0 is sent as 'O'. The date is only rearranged, so the 31st of February leaves as
         // 20240231 and it is up to the server to reject it.
         f.cmbfecha->setCurrentIndex(0);
         f.mskfec_fin->FijeTexto(QStringLiteral("31/02/2024"));
       },
       "null,null,null,null,null,'A',null,'O',null,'20240231','A'"},
      {"emisión recortada y apóstrofo doblado",
       [](MEPREINF& f) {
         // The outer blanks go first and the apostrophe is doubled afterwards, so " O'X " becomes
         // 'O''X' and cannot close the literal early.
         f.txtnem_emi->setText(QStringLiteral(" O'X "));
         f.txtnem_ins->setText(QStringLiteral("BON"));
         f.txtserie->setText(QStringLiteral("2024-1 "));
       },
       "'O''X','BON','2024-1',null,null,'A',null,null,null,null,'A'"},
      {"prestatario en dólares, voluntario",
       [](MEPREINF& f) {
         // The borrower's side is 'C', the currency goes as the code that starts its item, and
         // voluntary is sent as 'N'.
         f.cmbposicion->setCurrentIndex(1);
         f.monedas->setCurrentIndex(2);
         f.optvoluntario->setChecked(true);
       },
       "null,null,null,null,null,'C','02',null,null,null,'N'"},
      {"prestamista forzoso",
       [](MEPREINF& f) {
         // The lender's side is 'V' and the automatic type 'S'.
         f.cmbposicion->setCurrentIndex(2);
         f.optautomatico->setChecked(true);
       },
       "null,null,null,null,null,'V',null,null,null,null,'S'"},
  };
  for (const auto& k : casos) {
    auto f = Abra(pruebas::kBolsa);
    k.filtro(*f);
    // The call is built without sending it, so no result has to be queued for each case.
    EXPECT_EQ(f->ArmeLlamadaPrestamos().toStdString(),
              "exec estandar..sp_PRE_info_prestamos " + k.argumentos + ",'KTL','KTL'")
        << k.nombre;
  }
}

TEST_F(Prestamos, UnaFilaDeErrorSeAvisaLimpiaYPideUnaSolaVezMas) {
  // Both passes meet an error row first; they differ in whether the second request brings a loan
  // or fails again.
  for (bool segundoError : {false, true}) {
    auto f = Abra(pruebas::kBolsa, {Prestamo()});
    // The boxes add up over the two passes, so each one compares only those that came after this
    // count.
    const auto cajas = mensajes.Cajas().size();
    // Filters are left filled on purpose, with a date that could not be valid, to show that the
    // error clears them before the second request.
    f->txtnem_emi->setText(QStringLiteral("ABC"));
    f->cmbparticipante->setCurrentIndex(2);
    f->cmbfecha->setCurrentIndex(0);
    f->mskfec_ini->FijeTexto(QStringLiteral("99/99/2024"));
    const auto desde = conexion->Lotes().size();
    EncoleError(" La fecha digitada no es válida ");
    // The second answer must be queued before the button is pressed, because the repeat happens
    // inside the same call.
    if (segundoError)
      EncoleError("Otra falla");
    else
      Encole({Prestamo()});
    f->ProceseBoton(QStringLiteral("Refrescar"));
    // Exactly two requests, even when the second fails as well; without that limit a lasting error
    // would repeat for ever.
    EXPECT_EQ(Desde(desde).size(), 2u) << segundoError;
    // The repeat carries no filters: it equals the call of a fresh screen.
    EXPECT_EQ(Desde(desde).back(), pruebas::kLlamadaBolsa) << segundoError;
    std::vector<std::string> avisos = {"La fecha digitada no es válida|16|VORTA"};
    // The second error is also shown, but it leads to no third request and leaves the grid empty.
    if (segundoError) avisos.push_back("Otra falla|16|VORTA");
    const auto todas = Cajas();
    EXPECT_EQ(std::vector<std::string>(todas.begin() + static_cast<long>(cajas), todas.end()), avisos);
    EXPECT_EQ(f->Ofertas->CantidadFilas(), segundoError ? 0 : 1);
    EXPECT_TRUE(f->txtnem_emi->text().isEmpty());
    EXPECT_EQ(f->cmbparticipante->currentIndex(), 0);
    EXPECT_EQ(f->cmbfecha->currentIndex(), -1);
    EXPECT_EQ(f->mskfec_ini->Texto(), "__/__/____");
  }
  // An issuer made of letters in column 1 is a loan, a zero is no error either.
  auto f = Abra(pruebas::kBolsa, {Prestamo()});
  EXPECT_EQ(f->Ofertas->CantidadFilas(), 1);
  std::vector<std::string> cero = Prestamo();
  cero[0] = "0";
  Encole({cero});
  // Fills the grid directly, without a button, so only the reading of the rows is involved.
  f->lleno_grid();
  EXPECT_EQ(f->Ofertas->CantidadFilas(), 1);
}

TEST_F(Prestamos, LaCuadriculaMuestraCadaColumnaConSuFormato) {
  // The blanks around BOREA must be gone before company and branch are joined as BOREA-02. The
  // second loan exists to have a row that is not the current one.
  auto f = Abra(pruebas::kBolsa, {Prestamo("12345", " BOREA ", "ALDEB"), Prestamo("7")});
  ASSERT_EQ(f->Ofertas->CantidadFilas(), 2);
  const QStringList esperado = {"ABC",        "BON",       "2024-1",       "BOREA-02", "ALDEB-01",   "05/03/2024",
                                "04/06/2024", "1,234,567", "98.50",        "1,216,048.49", "99.10",  "1,223,456.78",
                                "7.25",       "10.0",      "91",           "12345",    "54321",      "AGCEN"};
  // The loop runs to kColumnas and indexes the expected list, so a new column of the grid needs
  // its entry there, in the same position.
  for (int c = 0; c < MEPREINF::kColumnas; ++c) EXPECT_EQ(f->Ofertas->Texto(0, c), esperado[c]) << c;
  // The agency column is filled but hidden; the test of the colours reads it to know which colour
  // a row should have.
  EXPECT_TRUE(f->Ofertas->isColumnHidden(MEPREINF::kIngBol));
  EXPECT_EQ(f->Ofertas->FilaActual(), 0);
  // The grey background marks the current row, here the first after loading; other rows have no
  // background at all.
  EXPECT_EQ(f->Ofertas->Modelo().data(f->Ofertas->Modelo().index(0, 3), Qt::BackgroundRole).value<QColor>(),
            ListaConOrden::kGris);
  EXPECT_FALSE(f->Ofertas->Modelo().data(f->Ofertas->Modelo().index(1, 3), Qt::BackgroundRole).isValid());
}

TEST_F(Prestamos, ElPropioLadoDelQueConsultaSeColoreaSegunSuAgencia) {
  const QColor amarillo(255, 255, 0), verde(0, 255, 0), negro(0, 0, 0);
  // The asker is ALDEB-ALDEB of agency AGCEN. As borrower it has today's price coloured, as lender
  // the issuer: yellow if that side's agency is its own, green if not. Company and branch must
  // both match, so ALDEB-NORTE stays black on both sides.
  const struct {
    const char* nombre;
    std::string prestatario, sucursalPrestatario, prestamista, sucursalPrestamista, agenciaPrestatario,
        agenciaPrestamista;
    QColor precioHoy, emisor;
  } casos[] = {
      {"presta a otro desde su agencia", "BOREA", "BOREA", "ALDEB", "ALDEB", "AGBOR", "AGCEN", negro, amarillo},
      {"toma prestado en otra agencia", "ALDEB", "ALDEB", "BOREA", "BOREA", "AGSUR", "AGCEN", verde, negro},
      {"toma prestado en su agencia", "ALDEB", "ALDEB", "BOREA", "BOREA", " AGCEN ", "AGBOR", amarillo, negro},
      {"otra sucursal de su empresa", "ALDEB", "NORTE", "ALDEB", "NORTE", "AGCEN", "AGCEN", negro, negro},
      {"de otros", "BOREA", "BOREA", "BOREA", "NORTE", "AGCEN", "AGCEN", negro, negro},
  };
  Filas filas;
  for (const auto& k : casos) {
    auto p = Prestamo();
    // Positions in the raw row, not grid columns: 3 and 4 hold the borrower and its branch, 5 and
    // 6 the lender, 19 and 20 the agency of each.
    p[3] = k.prestatario;
    p[4] = k.sucursalPrestatario;
    p[5] = k.prestamista;
    p[6] = k.sucursalPrestamista;
    p[19] = k.agenciaPrestatario;
    p[20] = k.agenciaPrestamista;
    filas.push_back(p);
  }
  auto f = Abra(pruebas::kCorredor, filas);
  // Guards the loop that follows, which looks up casos by the number of the row.
  ASSERT_EQ(f->Ofertas->CantidadFilas(), static_cast<int>(std::size(casos)));
  for (int i = 0; i < f->Ofertas->CantidadFilas(); ++i) {
    EXPECT_EQ(Letra(*f->Ofertas, i, MEPREINF::kPrecioHoy), casos[i].precioHoy) << casos[i].nombre;
    EXPECT_EQ(Letra(*f->Ofertas, i, MEPREINF::kEmisor), casos[i].emisor) << casos[i].nombre;
  }
  // The colours follow their rows through a sort, the grey of the current row keeps them.
  f->OrdenePorColumna(MEPREINF::kPrestatario);
  for (int i = 0; i < f->Ofertas->CantidadFilas(); ++i) {
    const bool propio = f->Ofertas->Texto(i, MEPREINF::kPrestatario) == "ALDEB-ALDEB";
    // Trimmed because one of the agencies was sent with blanks around it, and it still counts as
    // the asker's own.
    const bool suAgencia = f->Ofertas->Texto(i, MEPREINF::kIngBol).trimmed() == "AGCEN";
    EXPECT_EQ(Letra(*f->Ofertas, i, MEPREINF::kPrecioHoy), propio ? (suAgencia ? amarillo : verde) : negro) << i;
  }
}

TEST_F(Prestamos, UnClicEnElTituloOrdenaPorEsaColumnaLuegoEmisorYPrecio) {
  // Sets the three values that decide the order and leaves the rest equal, so nothing else can
  // break a tie.
  auto fila = [](const char* emisor, const char* facial, const char* precio) {
    auto p = Prestamo();
    p[0] = emisor;
    p[9] = facial;
    p[10] = precio;
    return p;
  };
  // The rows arrive out of order for each key: the face amount puts BB first, the issuer puts both
  // AA before ZZ, and the price puts 1 before 3 within AA.
  auto f = Abra(pruebas::kBolsa,
                {fila("ZZ", "200", "1"), fila("BB", "100", "2"), fila("AA", "200", "3"), fila("AA", "200", "1")});
  emit f->Ofertas->ClicEn(plataforma::kZonaTitulo, -1, MEPREINF::kFacial);
  QStringList orden;
  for (int i = 0; i < 4; ++i)
    orden << f->Ofertas->Texto(i, MEPREINF::kFacial) + "/" + f->Ofertas->Texto(i, 0) + "/" + f->Ofertas->Texto(i, 8);
  EXPECT_EQ(orden, (QStringList{"100/BB/2.00", "200/AA/1.00", "200/AA/3.00", "200/ZZ/1.00"}));
  EXPECT_EQ(f->orden->ColumnaOrden(), MEPREINF::kFacial);
  // Only the title of the sorted column is bold and italic, so the user can see what the order
  // follows.
  const QFont titulo = f->Ofertas->Modelo().headerData(MEPREINF::kFacial, Qt::Horizontal, Qt::FontRole).value<QFont>();
  EXPECT_TRUE(titulo.bold() && titulo.italic());
  EXPECT_FALSE(f->Ofertas->Modelo().headerData(0, Qt::Horizontal, Qt::FontRole).value<QFont>().bold());
}

TEST_F(Prestamos, LimpiarDejaElParticipanteFijoDeQuienNoEsLaBolsa) {
  auto f = Abra(pruebas::kCorredor);
  f->txtserie->setText(QStringLiteral("X"));
  f->cmbposicion->setCurrentIndex(2);
  f->monedas->setCurrentIndex(1);
  f->optautomatico->setChecked(true);
  // Counted after the filters are set, so the single batch expected below is the request that
  // clearing itself makes.
  const auto desde = conexion->Lotes().size();
  f->ProceseBoton(QStringLiteral("Limpiar"));
  EXPECT_EQ(f->cmbparticipante->currentText(), "ALDEB-ALDEB");
  EXPECT_FALSE(f->cmbparticipante->isEnabled());
  EXPECT_TRUE(f->txtserie->text().isEmpty());
  EXPECT_EQ(f->cmbposicion->currentIndex(), 0);
  EXPECT_EQ(f->monedas->currentIndex(), 0);
  EXPECT_TRUE(f->optautomatico->isChecked());  // the loan type stays
  // Three things outlive the clearing: the participant, the 'S' of the loan type and the caller.
  // Side and currency are back to 'A' and null.
  EXPECT_EQ(Desde(desde), std::vector<std::string>{
                              "exec estandar..sp_PRE_info_prestamos null,null,null,'ALDEB','ALDEB','A',null,null,null,"
                              "null,'S','ALDEB','ALDEB'"});
}

TEST_F(Prestamos, AlSalirDeLasCajasDeEmisionSeRevisaQueExistan) {
  auto f = Abra(pruebas::kBolsa);
  const auto desde = conexion->Lotes().size();
  // The trailing blank reaches the statement as typed, while the check of the three boxes together
  // trims the series.
  f->txtnem_emi->setText(QStringLiteral("XYZ "));
  // No row means the issuer does not exist: a box warns and the text is emptied. The answer is
  // queued first because the check runs inside Salga.
  conexion->EncoleFilas({"nemo_emi"}, {});
  Salga(f->txtnem_emi);
  EXPECT_TRUE(f->txtnem_emi->text().isEmpty());
  f->txtnem_ins->setText(QStringLiteral("BON"));
  conexion->EncoleFilas({"nemo_ins"}, {{"BON"}});
  Salga(f->txtnem_ins);
  EXPECT_EQ(f->txtnem_ins->text(), "BON");
  // At this point the issuer and the series are empty and just the instrument is filled, so no
  // statement goes out.
  Salga(f->txtserie);  // series alone: no check
  f->txtnem_emi->setText(QStringLiteral("ABC"));
  // The leading blank is trimmed for the statement but kept in the message, which is why two
  // blanks stand before 2024-9 there.
  f->txtserie->setText(QStringLiteral(" 2024-9"));
  // Once the three boxes are filled the combination is looked up as one issue; finding none
  // empties the series.
  conexion->EncoleFilas({"nemo_emi"}, {});
  Salga(f->txtserie);
  EXPECT_TRUE(f->txtserie->text().isEmpty());
  EXPECT_EQ(Desde(desde), (std::vector<std::string>{
                              "select nemo_emi from bursatil..GEEMISOR where nemo_emi = 'XYZ '",
                              "select nemo_ins from bursatil..GEINSTRU where nemo_ins = 'BON'",
                              "select * from MEMISION where nemo_emi = 'ABC' and nemo_ins = 'BON' and serie = '2024-9'"}));
  EXPECT_EQ(Cajas(), (std::vector<std::string>{
                         "El Emisor digitado no existe, favor verifique|16|Custodia",
                         "El Emisor ABC, Instrumento BON, y la Serie  2024-9 digitados no pertenecen a ninguna "
                         "Emisión Estandarizada, favor verifique !|16|Custodia"}));
}

TEST_F(Prestamos, LaListaDeEmisionesLlenaLasCajasSoloConLasTres) {
  // A blank instrument counts as missing, so the second case fills nothing, like the list left
  // without a choice.
  const struct {
    const char *emisor, *instrumento, *serie;
    bool llena;
  } casos[] = {{"ABC", "BON", "2024-1", true}, {"ABC", " ", "2024-1", false}, {"", "", "", false}};
  for (const auto& k : casos) {
    auto f = Abra(pruebas::kBolsa);
    f->txtnem_emi->setText(QStringLiteral("OLD"));
    // A leftover from an earlier use of the list. It must be gone when the list opens, or leaving
    // without a choice would bring back the old series.
    gSerieAyuda = QStringLiteral("vieja");
    // Stands in for the user: it runs while the list is open and leaves the choice in the globals,
    // where the screen picks it up afterwards.
    modales.Guione(QStringLiteral("MEHLPPRE"), [&](QDialog&) {
      EXPECT_TRUE(gSerieAyuda.isEmpty());
      // The boxes are emptied before the list opens, so an incomplete choice ends with an empty
      // issuer and not with OLD.
      EXPECT_TRUE(f->txtnem_emi->text().isEmpty());
      gEmisorAyuda = QString::fromLatin1(k.emisor);
      gInstrumentoAyuda = QString::fromLatin1(k.instrumento);
      gSerieAyuda = QString::fromLatin1(k.serie);
      return int(QDialog::Accepted);
    });
    const auto desde = conexion->Lotes().size();
    // Calls the label's double-click handler directly, without simulating the mouse.
    f->lblnem_emi->alDobleClic();
    EXPECT_EQ(f->txtnem_emi->text(), k.llena ? "ABC" : "");
    EXPECT_EQ(f->txtserie->text(), k.llena ? "2024-1" : "");
    EXPECT_TRUE(Desde(desde).empty());  // the grid is not refilled
  }
}

TEST_F(Prestamos, LasVentanasDeDetalleTomanElPrestamoActual) {
  const struct {
    const char *clave, *ventana, *mensaje;
  } casos[] = {
      {"Notas", "MEPRENOT", "Para consultar las Notas debe seleccionar un Préstamo, favor verifique"},
      {"Clientes", "MEPRECLI", "Para consultar los Clientes debe seleccionar un Préstamo, favor verifique"},
      {"DerechosEconomicos", "MEPREPAG",
       "Para consultar los Derechos Económicos debe seleccionar un Préstamo, favor verifique"},
  };
  // Two screens live side by side: one without loans, and one whose second loan is the one to
  // consult. Each takes its own rows as it opens.
  auto vacia = Abra(pruebas::kBolsa);
  auto f = Abra(pruebas::kBolsa, {Prestamo("7"), Prestamo("12345")});
  for (const auto& k : casos) {
    mensajes.Responda(0);
    vacia->ProceseBoton(QString::fromLatin1(k.clave));
    // Row 1 is chosen so that the key has to come from the current loan; taking the first row
    // would give operation 7.
    f->Ofertas->FijeFilaActual(1, 0);
    QString operacion, fecha;
    // Copies the globals while the detail window is open, the moment at which it needs them.
    modales.Guione(QString::fromLatin1(k.ventana), [&](QDialog&) {
      operacion = gOperacionPrestamo;
      fecha = gFechaPrestamo;
      return int(QDialog::Rejected);
    });
    f->ProceseBoton(QString::fromLatin1(k.clave));
    // The operation is filled with zeros to ten digits, 12345 becoming 0000012345, the form the
    // detail statements compare with.
    EXPECT_EQ(operacion, "0000012345") << k.clave;
    EXPECT_EQ(fecha, "05/03/2024") << k.clave;
    // Leaves the loans in the grid but none of them current, which has a message of its own for
    // each button.
    f->Ofertas->setCurrentIndex(QModelIndex());
    f->ProceseBoton(QString::fromLatin1(k.clave));
    ASSERT_GE(mensajes.Cajas().size(), 2u);
    // The last box is from the screen without a current loan and the one before it from the empty
    // screen; opening a detail window in between added none.
    EXPECT_EQ(mensajes.Cajas()[mensajes.Cajas().size() - 2].texto,
              "No existe información para los Préstamos de Valores, favor verifique");
    EXPECT_EQ(mensajes.Cajas().back().texto, QString::fromUtf8(k.mensaje));
    EXPECT_EQ(mensajes.Cajas().back().estilo, plataforma::vbCritical);
  }
  // Each window opened once, for the chosen loan; the empty grid and the missing selection stop
  // before opening anything.
  EXPECT_EQ(modales.Mostradas(), (std::vector<QString>{"MEPRENOT", "MEPRECLI", "MEPREPAG"}));
}

}  // namespace mepreinf_test_cpp
