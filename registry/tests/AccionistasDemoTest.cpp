// The register of holders on the demo data of the embedded server: the real login, rights and
// main window; the screen opened from its menu item and driven as each kind of user would.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QLineEdit>
#include <QFile>
#include <QTemporaryDir>
#include <set>

#include "foundation/CIUTARCH.h"
#include "foundation/Funciones_Varias.h"
#include "foundation/ObjetoGeneral.h"
#include "foundation/ModUtil_Sesion.h"
#include "platform/ui/BarraHerramientas.h"
#include "platform/ui/CajaMascara.h"
#include "platform/ui/Cuadricula.h"
#include "platform/ui/Mensajes.h"
#include "registry/CIMAACCI.h"
#include "registry/CIINACCI.h"
#include "picklists/EtiquetaClic.h"
#include "picklists/FormaCodigos.h"
#include "registry/tests/RegistroDemo.h"
#include "foundation/CEREPORT.h"
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QRadioButton>

namespace accionistas_demo_test_cpp {

class AccionistasDemo : public pruebas::RegistroDemo {
 protected:
  static std::set<QString> Valores(const QString& sql) {
    std::set<QString> r;
    ModUtil::EjecuteSql(sql);
    while (Funciones_Varias::HayFila()) r.insert(Funciones_Varias::DevuelvaColumna(1).trimmed());
    return r;
  }
  static std::set<QString> Listados(const CIMAACCI& a) {
    std::set<QString> r;
    for (int f = 0; f < a.Accionistas->CantidadFilas(); ++f) r.insert(a.Accionistas->Texto(f, 3).trimmed());
    return r;
  }
  static int Fila(const CIMAACCI& a, const QString& numAcc) {
    for (int f = 0; f < a.Accionistas->CantidadFilas(); ++f)
      if (a.Accionistas->Texto(f, 3).trimmed() == numAcc) return f;
    return -1;
  }
  CIMAACCI* AbraYBusque(const char* usuario) {
    IngreseAlMenu(QString::fromLatin1(usuario));
    auto* a = AbraDelMenu<CIMAACCI>(QStringLiteral("mnuCIMAACCI"));
    if (!a) return nullptr;
    Pulse(*a, "buscar");
    Pulse(*a, "buscar");
    return a;
  }
  static void ElijaTipo(QComboBox* lista, const char* codigo) {
    for (int i = 0; i < lista->count(); ++i)
      if (lista->itemText(i).startsWith(QString::fromLatin1(codigo))) lista->setCurrentIndex(i);
  }
  // Type and number as the user gives them: each box left in turn.
  static void Identifique(CIMAACCI& a, const char* tipo, const char* numero) {
    ElijaTipo(a.coTip_per, tipo);
    Salga(a.coTip_per);
    a.txNum_ced->FijeTexto(QString::fromLatin1(numero));
    Salga(a.txNum_ced);
  }
  // The boxes the locked state leaves disabled take their values as the import writes them.
  static void Persona(CIMAACCI& a, const char* a1, const char* a2, const char* nombres) {
    a.txApellido1->setText(QString::fromLatin1(a1));
    a.txApellido2->setText(QString::fromLatin1(a2));
    a.txNombres->setText(QString::fromLatin1(nombres));
    a.txDir_acc->setText(QStringLiteral("CALLE DE PRUEBA"));
    a.txFecha_nacimiento->setText(QStringLiteral("01/02/1990"));
  }
  static void Celda(plataforma::Cuadricula* g, int fila, int columna, const QString& texto) {
    g->Modelo().setData(g->Modelo().index(fila, columna), texto, Qt::EditRole);
  }
};

// The exchange sees every holder, confirms one awaiting confirmation and deletes another.
TEST_F(AccionistasDemo, DirectorVeTodosConfirmaYElimina) {
  CIMAACCI* a = AbraYBusque("director");
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(Listados(*a), Valores(QStringLiteral("select num_acc from marbo..CACCIONI")));
  EXPECT_TRUE(a->BarraMenu->Boton(QStringLiteral("confirmar"))->isVisible());

  const int incluido = Fila(*a, QStringLiteral("A000000051"));
  ASSERT_GE(incluido, 0);
  a->Accionistas->SeleccioneFilas(incluido, incluido);
  mensajes_.Responda(plataforma::vbYes);
  Pulse(*a, "confirmar");
  EXPECT_EQ(a->txEstado->text(), "A");
  EXPECT_EQ(a->coEstado->currentText(), "A - Activo");
  EXPECT_EQ(Valor(QStringLiteral("select estado from marbo..CACCIONI where num_acc='A000000051'")), "A");
  EXPECT_EQ(a->Accionistas->CantidadSeleccionadas(), 0);
  EXPECT_EQ(mensajes_.Cajas().size(), 1u);

  // a holder with nothing under it (no links, book or events)
  const int libre = Fila(*a, QStringLiteral("A000000056"));
  ASSERT_GE(libre, 0);
  a->Accionistas->SeleccioneFilas(libre, libre);
  mensajes_.Responda(plataforma::vbYes);
  Pulse(*a, "borrar");
  EXPECT_EQ(Fila(*a, QStringLiteral("A000000056")), -1);
  EXPECT_EQ(Valor(QStringLiteral("select count(*) from marbo..CACCIONI where num_acc='A000000056'")), "0");
  EXPECT_EQ(mensajes_.Cajas().size(), 2u);
  EXPECT_EQ(a->Pantalla.modo, "X");
}

// After a search the exemption box has two states again: one click ticks it, and the holder is
// stored exempt with its office number and date.
TEST_F(AccionistasDemo, ExentoSeMarcaConUnClicTrasBuscarYSeGuarda) {
  CIMAACCI* a = AbraYBusque("director");
  ASSERT_NE(a, nullptr);
  const QString numero = Valor(QStringLiteral("select min(num_acc) from marbo..CACCIONI where isnull(exento, 0) = 0"));
  const int fila = Fila(*a, numero);
  ASSERT_GE(fila, 0) << numero.toStdString();
  a->Accionistas->FijeFilaActual(fila, 0);
  Pulse(*a, "modificar");
  ASSERT_EQ(a->Pantalla.modo, "M");
  ASSERT_FALSE(a->veExento->isChecked());
  a->veExento->click();
  EXPECT_EQ(a->veExento->checkState(), Qt::Checked);
  Salga(a->veExento);
  a->txOficio_exento->setText(QStringLiteral("OF-2026-77"));
  a->txFecha_ven_oficio->setText(QStringLiteral("31/12/2027"));
  Pulse(*a, "grabar");
  for (const auto& caja : mensajes_.Cajas()) ADD_FAILURE() << caja.texto.toStdString();
  const QString donde = QStringLiteral(" from marbo..CACCIONI where num_acc='") + numero + "'";
  EXPECT_EQ(Valor(QStringLiteral("select exento") + donde), "1");
  EXPECT_EQ(Valor(QStringLiteral("select oficio_exento") + donde), "OF-2026-77");
  EXPECT_EQ(Valor(QStringLiteral("select convert(char(10), fecha_ven_oficio, 103)") + donde), "31/12/2027");
}

// A broker sees the holders of its own accounts, has no confirm key, and adds a physical person
// with its account 12 and the issuer ALIMS.
TEST_F(AccionistasDemo, CorredorAgregaPersonaConCuentaYEmisor) {
  CIMAACCI* a = AbraYBusque("corredor");
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(Listados(*a), Valores(QStringLiteral("select distinct num_acc from marbo..CECUENTA where nem_dep='ALDEB' "
                                                 "and nem_suc='ALDEB' and num_acc is not null")));
  EXPECT_FALSE(a->BarraMenu->Boton(QStringLiteral("confirmar"))->isVisible());

  Pulse(*a, "agregar");
  ASSERT_EQ(a->Pantalla.modo, "I");
  Identifique(*a, "010", "109990012");
  EXPECT_EQ(a->txNum_ced->Texto(), "1-0999-0012");
  EXPECT_FALSE(a->txNum_ced->isEnabled());  // locked once the type was accepted
  EXPECT_TRUE(a->veExento->isEnabled());
  Persona(*a, "MENDEZ", "ROJAS", "ELISA");
  const int cuenta = a->Cuentas->AgregueLinea();
  EXPECT_EQ(a->Cuentas->Texto(cuenta, CIMAACCI::kCtaDepositante), "ALDEB");
  Celda(a->Cuentas, cuenta, CIMAACCI::kCtaCuenta, QStringLiteral("12"));
  EXPECT_EQ(a->Cuentas->Texto(cuenta, CIMAACCI::kCtaCuenta), "000012");
  EXPECT_EQ(a->Cuentas->Texto(cuenta, CIMAACCI::kCtaNombre), "MENDEZ ROJAS ELISA");
  const int emisor = a->Emisores->AgregueLinea();
  Celda(a->Emisores, emisor, CIMAACCI::kEmiCodigo, QStringLiteral("ALIMS"));
  EXPECT_FALSE(a->Emisores->Texto(emisor, CIMAACCI::kEmiNombre).isEmpty());
  Pulse(*a, "grabar");
  for (const auto& caja : mensajes_.Cajas()) ADD_FAILURE() << caja.texto.toStdString();

  const QString numero = Valor(QStringLiteral("select num_acc from marbo..CACCIONI where num_ced='109990012'"));
  ASSERT_FALSE(numero.isEmpty());
  EXPECT_EQ(a->txNum_acc->text(), numero);
  EXPECT_EQ(Valor(QStringLiteral("select estado from marbo..CACCIONI where num_acc='") + numero + "'"), "IA");
  EXPECT_EQ(Valor(QStringLiteral("select num_acc from marbo..CECUENTA where nem_dep='ALDEB' and cod_sub='012'")), numero);
  EXPECT_EQ(Valor(QStringLiteral("select pago_dividendos from marbo..CACCIEMI where nem_emi='ALIMS' and num_acc='") + numero +
                  "'"),
            "1");
  // Both grids come back from the server as stored links.
  ASSERT_EQ(a->Cuentas->CantidadFilas(), 1);
  EXPECT_EQ(a->Cuentas->Texto(0, CIMAACCI::kCtaExiste), "1");
  ASSERT_EQ(a->Emisores->CantidadFilas(), 1);
  EXPECT_EQ(a->Emisores->Texto(0, CIMAACCI::kEmiPago), "1- Entregar en las oficinas del emisor");
  EXPECT_EQ(a->Emisores->Texto(0, CIMAACCI::kEmiCargado), "1");

  // Confirming is the exchange's: the key, were it reached, refuses.
  EXPECT_FALSE(a->BarraMenu->Boton(QStringLiteral("confirmar"))->isEnabled());
  a->Accionistas->SeleccioneFilas(0, 0);
  a->Tecla(QStringLiteral("confirmar"));
  ASSERT_EQ(mensajes_.Cajas().size(), 1u);
  EXPECT_EQ(mensajes_.Cajas().back().texto, "Usted no está autorizado(a) a confirmar accionistas");
}

// An issuer's operator sees only its issuer's holders and saves one without account questions;
// its own issuer link is added after the save.
TEST_F(AccionistasDemo, EmisorGuardaSinPreguntasYRecibeSuEnlace) {
  CIMAACCI* a = AbraYBusque("emialim");
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(Listados(*a), Valores(QStringLiteral("select num_acc from marbo..CACCIEMI where nem_emi='ALIMS'")));
  Pulse(*a, "agregar");
  Identifique(*a, "040", "PX778899");
  Persona(*a, "NAVAS", "LUNA", "IRENE");
  Pulse(*a, "grabar");
  for (const auto& caja : mensajes_.Cajas()) ADD_FAILURE() << caja.texto.toStdString();
  const QString numero = Valor(QStringLiteral("select num_acc from marbo..CACCIONI where num_ced='PX778899'"));
  ASSERT_FALSE(numero.isEmpty());
  EXPECT_EQ(Valor(QStringLiteral("select pago_dividendos from marbo..CACCIEMI where nem_emi='ALIMS' and num_acc='") + numero +
                  "'"),
            "1");
  EXPECT_EQ(a->Emisores->CantidadFilas(), 1);
  EXPECT_FALSE(a->Cuentas->isEnabled());
}

// A company saved with a representative nobody holds yet: the representative is created "IR"
// and named in the company's row.
TEST_F(AccionistasDemo, EmpresaConRepresentanteNuevo) {
  CIMAACCI* a = AbraYBusque("director");
  ASSERT_NE(a, nullptr);
  Pulse(*a, "agregar");
  Identifique(*a, "020", "3109990099");
  EXPECT_TRUE(a->coTip_perR->isEnabled());
  a->txNom_acc->setText(QStringLiteral("SERVICIOS DEL LAGO S.A."));
  a->txDir_acc->setText(QStringLiteral("CIUDAD CAPITAL"));
  ElijaTipo(a->coTip_perR, "010");
  a->txNum_cedR->FijeTexto(QStringLiteral("109990098"));
  Salga(a->txNum_cedR);
  EXPECT_TRUE(a->txApellido1R->isEnabled());
  a->txApellido1R->setText(QStringLiteral("LAGO"));
  a->txApellido2R->setText(QStringLiteral("MORA"));
  a->txNombresR->setText(QStringLiteral("PEDRO"));
  // The exchange is only asked about the missing account and issuer.
  mensajes_.Responda(plataforma::vbYes);
  mensajes_.Responda(plataforma::vbYes);
  Pulse(*a, "grabar");
  ASSERT_EQ(mensajes_.Cajas().size(), 2u);
  EXPECT_EQ(mensajes_.Cajas()[0].texto, "No ha definido NINGUNA cuenta para este accionista, ¿Aún así desea procesarlo?");
  const QString representante =
      Valor(QStringLiteral("select representante from marbo..CACCIONI where num_ced='3109990099'"));
  ASSERT_FALSE(representante.isEmpty());
  EXPECT_EQ(Valor(QStringLiteral("select estado from marbo..CACCIONI where num_acc='") + representante + "'"), "IR");
  EXPECT_EQ(Valor(QStringLiteral("select nom_acc from marbo..CACCIONI where num_acc='") + representante + "'"),
            "LAGO MORA PEDRO");
}

// The regulator's search finds nobody; an issuer without the right finds the item disabled.
TEST_F(AccionistasDemo, SupervisorSinAccionistasYEmisorSinDerecho) {
  CIMAACCI* a = AbraYBusque("supervis");
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->Accionistas->CantidadFilas(), 0);
  EXPECT_EQ(mensajes_.Textos(), std::vector<QString>{QStringLiteral("No hay registros que cumplan el criterio de búsqueda")});
  IngreseAlMenu(QStringLiteral("emisor"));
  QAction* item = principal_->findChild<QAction*>(QStringLiteral("mnuCIMAACCI"));
  ASSERT_NE(item, nullptr);
  EXPECT_FALSE(item->isEnabled());
}

// A line of the import file: the fields given by number, the others empty, 33 in all.
QByteArray Linea(std::initializer_list<std::pair<int, const char*>> campos) {
  QStringList l;
  for (int n = 1; n <= 33; ++n) l << QString();
  for (const auto& [n, v] : campos) l[n - 1] = QString::fromUtf8(v);
  return l.join(QLatin1Char(',')).toUtf8() + "\r\n";
}

// A broker's import: a new holder, a stored "A" holder (names kept, an empty telephone filled,
// its stored issuer link not added again), a document with a letter, a document of the wrong
// length, an unknown issuer and a line with a field too many; the boxes the locked state disabled
// reach the table all the same.
TEST_F(AccionistasDemo, CorredorImportaAccionistas) {
  CIMAACCI* a = AbraYBusque("corredor");
  ASSERT_NE(a, nullptr);
  EXPECT_TRUE(a->BarraMenu->Boton(QStringLiteral("importar"))->isVisible());
  QTemporaryDir carpeta;
  const QString archivo = carpeta.filePath(QStringLiteral("ACCALDEB.TXT"));
  {
    QFile f(archivo);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(Linea({{1, "010"}, {2, "109990077"}, {4, "CALLE NUEVA 1"}, {6, "2222-0000"}, {12, "KT"}, {13, "SOTO"},
                   {14, "ARAYA"}, {15, "PABLO"}, {16, "N"}, {19, "19850315"}, {26, "ALIMS"}, {29, "777"}, {30, "2"},
                   {33, "NUEVA"}}));
    f.write(Linea({{1, "010"}, {2, "100007649"}, {4, "OTRA DIRECCION"}, {8, "2999-9999"}, {13, "OTRO"}, {14, "NOMBRE"},
                   {15, "X"}, {26, "FENIX"}, {29, "112"}, {30, "1"}}));
    f.write(Linea({{1, "010"}, {2, "10999007X"}, {26, "ALIMS"}, {29, "771"}}));
    f.write(Linea({{1, "010"}, {2, "1234"}, {13, "CORTO"}, {26, "ALIMS"}, {29, "771"}}));
    f.write(Linea({{1, "010"}, {2, "109990079"}, {4, "CALLE 79"}, {12, "KT"}, {13, "LUNA"}, {14, "MORA"}, {15, "ANA"},
                   {19, "19900101"}, {26, "NOEXI"}, {29, "771"}, {30, "1"}}));
    f.write(Linea({{1, "010"}, {2, "109990080"}, {4, "CALLE 5, CASA 3"}, {13, "SOL"}, {14, "MORA"}, {15, "EVA"},
                   {26, "ALIMS"}, {29, "772"}, {30, "1"}, {33, "EVA"}}));
  }
  QString inicial;
  modales_.Guione("CIUTARCH", [&](QDialog& d) {
    auto& s = static_cast<CIUTARCH&>(d);
    inicial = s.pNombreInicial + "|" + s.pPatron + "|" + s.pTitulo;
    s.pNombreArchivo->Text = archivo;
    return 1;
  });
  modales_.Guione("CIUTVIAT", [](QDialog&) { return 0; });
  mensajes_.Responda(plataforma::vbOK);   // the refused length, as the save tells it
  mensajes_.Responda(plataforma::vbOK);   // the failed issuer link
  mensajes_.Responda(plataforma::vbYes);  // view the errors
  Pulse(*a, "importar");
  EXPECT_EQ(inicial, "ACCALDEB.TXT|*.TXT|Archivo para importación de accionistas");

  QFile errores(carpeta.filePath(QStringLiteral("ACCALDEB.ERR")));
  ASSERT_TRUE(errores.open(QIODevice::ReadOnly));
  const QStringList lineas = QString::fromUtf8(errores.readAll()).split(QStringLiteral("\r\n"));
  ASSERT_GE(lineas.size(), 7);
  EXPECT_EQ(lineas.mid(3, 4),
            (QStringList{"Registro número 3- Tipo de persona y número de documento solo deben contener números",
                         "Registro número 4- Longitud del documento no debe ser inferior a 9",
                         "Registro número 5- Accionista modificado/incluído. Imposible realizar operación de relación "
                         "con emisor NOEXI",
                         "Registro número 6- Registro rechazado, tiene 34 campos y el archivo lleva 33"}));
  ASSERT_FALSE(mensajes_.Textos().empty());
  EXPECT_EQ(mensajes_.Textos().back(),
            "Se produjeron 4 errores durante la importación de accionistas, ¿Desea visualizar el detalle?");
  EXPECT_EQ(modales_.Mostradas().back(), "CIUTVIAT");
  EXPECT_EQ(a->Accionistas->CantidadFilas(), 2);

  // The new holder with what the locked boxes held, its account and issuer.
  EXPECT_EQ(Valor(QStringLiteral("select apellido1+'|'+nombres+'|'+tel_hab+'|'+convert(char(10),fecha_nacimiento,103)+'|'+estado "
                                 "from marbo..CACCIONI where num_ced='109990077'")),
            "SOTO|PABLO|2222-0000|15/03/1985|IA");
  const QString nuevo = Valor(QStringLiteral("select num_acc from marbo..CACCIONI where num_ced='109990077'"));
  // Each holder saved once in the result grid, in the file's order.
  ASSERT_EQ(a->Accionistas->CantidadFilas(), 2);
  EXPECT_EQ((QStringList{a->Accionistas->Texto(0, 3), a->Accionistas->Texto(1, 3)}),
            (QStringList{nuevo, QStringLiteral("A000000001")}));
  EXPECT_EQ(Valor(QStringLiteral("select num_acc from marbo..CECUENTA where nem_dep='ALDEB' and cod_sub='777'")), nuevo);
  EXPECT_EQ(Valor(QStringLiteral("select pago_dividendos from marbo..CACCIEMI where nem_emi='ALIMS' and num_acc='") + nuevo +
                  "'"),
            "2");
  // The stored holder keeps its names and address, completes its empty telephone.
  EXPECT_EQ(Valor(QStringLiteral("select apellido1+'|'+dir_acc+'|'+tel_ofi2 from marbo..CACCIONI where num_acc='A000000001'")),
            "ROJAS|PUERTO NORTE, AVENIDA 2, CALLE 3|2999-9999");
  EXPECT_EQ(Valor(QStringLiteral("select count(*) from marbo..CACCIEMI where num_acc='A000000001'")), "1");
  // The wrong length is not stored; the holder of the failed link is.
  EXPECT_EQ(Valor(QStringLiteral("select count(*) from marbo..CACCIONI where num_ced='1234'")), "0");
  EXPECT_EQ(Valor(QStringLiteral("select count(*) from marbo..CACCIONI where num_ced='109990079'")), "1");
  // A comma in the address would move every later field: the line is refused whole.
  EXPECT_EQ(Valor(QStringLiteral("select count(*) from marbo..CACCIONI where num_ced='109990080'")), "0");
  EXPECT_TRUE(a->BarraMenu->Boton(QStringLiteral("importar"))->isVisible());
  EXPECT_FALSE(a->BarraMenu->Boton(QStringLiteral("cancelar"))->isVisible());
  EXPECT_FALSE(a->Importando);
}

// The registration forms: DIRECTOR searches one holder and views its four forms (two issuer
// links by two accounts), then the holders awaiting confirmation included in a date range; a
// broker's form is locked to its own depositant and branch.
class FormulariosDemo : public AccionistasDemo {
 protected:
  CIINACCI* Imprima(CIMAACCI& a) {
    Pulse(a, "imprimir");
    const auto ventanas = principal_->Escritorio->subWindowList();
    return ventanas.isEmpty() ? nullptr : dynamic_cast<CIINACCI*>(ventanas.back()->widget());
  }
  // The lines the viewer shows, page by page.
  QStringList Visualice(CIINACCI& f) {
    QStringList vistas;
    modales_.Guione(QStringLiteral("CEREPORT"), [&vistas](QDialog& d) {
      auto& visor = static_cast<CEREPORT&>(d);
      for (int p = 0; p < visor.CantidadPaginas(); ++p) vistas += visor.TextoPagina(p).split(QStringLiteral("\r\n"));
      return int(QDialog::Accepted);
    });
    f.Tbar2->Boton(QStringLiteral("Visualizar"))->trigger();
    return vistas;
  }
  static int Cuente(const QStringList& lineas, const QString& texto) {
    int n = 0;
    for (const QString& l : lineas) n += l.contains(texto) ? 1 : 0;
    return n;
  }
};

TEST_F(FormulariosDemo, DirectorVeLosCuatroFormulariosDeUnAccionistaYLosPendientesDeUnRango) {
  IngreseAlMenu(QStringLiteral("director"));
  auto* a = AbraDelMenu<CIMAACCI>(QStringLiteral("mnuCIMAACCI"));
  ASSERT_NE(a, nullptr);
  // Before any search the form opens on the inclusion dates.
  CIINACCI* sinBusqueda = Imprima(*a);
  ASSERT_NE(sinBusqueda, nullptr);
  EXPECT_TRUE(sinBusqueda->opFecha->isChecked());
  sinBusqueda->opCriterio->setChecked(true);
  sinBusqueda->Tbar2->Boton(QStringLiteral("Visualizar"))->trigger();
  EXPECT_EQ(mensajes_.Textos().back(), "No hay criterio de búsqueda definido, imposible generar informe");
  sinBusqueda->close();

  Pulse(*a, "buscar");
  a->txNum_acc->setText(QStringLiteral("A000000002"));
  Pulse(*a, "buscar");
  CIINACCI* f = Imprima(*a);
  ASSERT_NE(f, nullptr);
  EXPECT_TRUE(f->opCriterio->isChecked());
  EXPECT_TRUE(f->pCriterio.endsWith(QStringLiteral("order by a.nom_acc"))) << f->pCriterio.toStdString();
  const QStringList vistas = Visualice(*f);
  EXPECT_EQ(Cuente(vistas, QStringLiteral("* * FIN FORMULARIO DE REGISTRO * *")), 4);
  EXPECT_EQ(Cuente(vistas, QStringLiteral("Código de cuenta: 000240")), 2);
  EXPECT_EQ(Cuente(vistas, QStringLiteral("Código de cuenta: 000241")), 2);
  EXPECT_EQ(Cuente(vistas, QStringLiteral("Indicador de pago de dividendos [4] no válido")), 2);
  EXPECT_EQ(Cuente(vistas, QStringLiteral("Primer apellido: [ALFARO]")), 4);
  EXPECT_EQ(Cuente(vistas, QStringLiteral("Número documento identificación: [1-0001-5298]")), 4);
  for (const QString& l : vistas) {
    if (!l.isEmpty()) {
      EXPECT_TRUE(l.startsWith(QStringLiteral("       "))) << l.toStdString();
    }
  }

  // The date range of the holders awaiting confirmation.
  f->opFecha->setChecked(true);
  f->txFechaDesde->setText(QStringLiteral("01/12/2026"));
  f->txFechaHasta->setText(QStringLiteral("04/12/2026"));
  const QStringList pendientes = Visualice(*f);
  EXPECT_EQ(Cuente(pendientes, QStringLiteral("Primer apellido: [ROJAS]")), 1);
  EXPECT_EQ(Cuente(pendientes, QStringLiteral("Primer apellido: [SOTO]")), 1);
  EXPECT_EQ(Cuente(pendientes, QStringLiteral("COMERCIAL LA SABANA")), 1);
  EXPECT_EQ(Cuente(pendientes, QStringLiteral("VARGAS SOTO")), 0);
  f->txFechaDesde->setText(QStringLiteral("05/12/2026"));
  f->Tbar2->Boton(QStringLiteral("Visualizar"))->trigger();
  EXPECT_EQ(mensajes_.Textos().back(), "No hay datos para el informe solicitado");
}

TEST_F(FormulariosDemo, CorredorTieneElFormularioDeSuDepositante) {
  CIMAACCI* a = AbraYBusque("corredor");
  ASSERT_NE(a, nullptr);
  CIINACCI* f = Imprima(*a);
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(f->txDepositante->text(), "ALDEB");
  EXPECT_EQ(f->txSucursal->text(), "ALDEB");
  EXPECT_FALSE(f->txDepositante->isEnabled());
  EXPECT_FALSE(f->txSucursal->isEnabled());
  EXPECT_NE(f->Sentencia().indexOf(QStringLiteral("\r\nand c.nem_dep = 'ALDEB'\r\nand c.nem_suc = 'ALDEB'")), -1);
  const QStringList vistas = Visualice(*f);
  EXPECT_GT(Cuente(vistas, QStringLiteral("* * FIN FORMULARIO DE REGISTRO * *")), 0);
  EXPECT_EQ(Cuente(vistas, QStringLiteral("BOREALIS")), 0);
  // A company without representative keeps its form, the representative's values empty.
  EXPECT_GT(Cuente(vistas, QStringLiteral("Razón social de la sociedad: [ASOCIACION SOLIDARISTA DEL VALLE]")), 0);
  EXPECT_GT(Cuente(vistas, QStringLiteral("Primer apellido: []")), 0);
  for (const auto& caja : mensajes_.Cajas()) ADD_FAILURE() << caja.texto.toStdString();
}

// The register's condition for an issuer names CACCIEMI "r" inside its exists: the form's own
// "r" (the representative) stays outside it, and every form is of the own issuer.
TEST_F(FormulariosDemo, EmisorTieneLosFormulariosDeSuEmisor) {
  CIMAACCI* a = AbraYBusque("emialim");
  ASSERT_NE(a, nullptr);
  CIINACCI* f = Imprima(*a);
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(f->txEmisor->text(), "ALIMS");
  EXPECT_EQ(f->txNombreEmisor->text(), "ALIMENTOS DEL VALLE S.A.");
  EXPECT_FALSE(f->txEmisor->isEnabled());
  EXPECT_NE(f->pCriterio.indexOf(QStringLiteral("marbo..CACCIEMI r")), -1) << f->pCriterio.toStdString();
  const QStringList vistas = Visualice(*f);
  const int formas = Cuente(vistas, QStringLiteral("* * FIN FORMULARIO DE REGISTRO * *"));
  EXPECT_GT(formas, 0);
  EXPECT_EQ(Cuente(vistas, QStringLiteral("Emisor: ALIMENTOS DEL VALLE S.A.")), formas);
  // A company prints its representative.
  EXPECT_EQ(Cuente(vistas, QStringLiteral("Razón social de la sociedad: [COMERCIAL LA SABANA S.A.]")), 1);
  EXPECT_EQ(Cuente(vistas, QStringLiteral("Primer apellido: [LEON]")), 1);
  for (const auto& caja : mensajes_.Cajas()) ADD_FAILURE() << caja.texto.toStdString();
}

// A physical person goes to the server with an empty nom_acc (its box stays locked) and comes
// back named by its surnames and given names, as typed, apostrophes and semicolons included:
// added on the screen without second surname, completed by an import line, imported new; read
// back in the import's grid, a search's grid, the holder pick list and the registration form.
TEST_F(FormulariosDemo, PersonaFisicaGuardadaConSuNombre) {
  CIMAACCI* a = AbraYBusque("corredor");
  ASSERT_NE(a, nullptr);
  Pulse(*a, "agregar");
  Identifique(*a, "010", "109990012");
  a->txApellido1->setText(QStringLiteral("O'NEILL;"));
  a->txNombres->setText(QStringLiteral("ANA;MARIA"));
  a->txDir_acc->setText(QStringLiteral("CALLE DE PRUEBA"));
  a->txFecha_nacimiento->setText(QStringLiteral("01/02/1990"));
  EXPECT_EQ(a->txNom_acc->text(), QString());
  Celda(a->Cuentas, a->Cuentas->AgregueLinea(), CIMAACCI::kCtaCuenta, QStringLiteral("12"));
  Celda(a->Emisores, a->Emisores->AgregueLinea(), CIMAACCI::kEmiCodigo, QStringLiteral("ALIMS"));
  Pulse(*a, "grabar");
  EXPECT_EQ(Valor(QStringLiteral("select nom_acc from marbo..CACCIONI where num_ced='109990012'")),
            "O'NEILL; ANA;MARIA");

  QTemporaryDir carpeta;
  const QString archivo = carpeta.filePath(QStringLiteral("ACCALDEB.TXT"));
  {
    QFile f(archivo);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(Linea({{1, "010"}, {2, "109990012"}, {14, "DE LA O"}, {26, "ALIMS"}, {29, "12"}, {30, "1"}}));
    f.write(Linea({{1, "010"}, {2, "100771771"}, {4, "CALLE 7"}, {12, "KT"}, {13, "D'ANGELO;"}, {14, "PE;REZ"},
                   {15, "JOSE ANDRES"}, {19, "19800101"}, {26, "ALIMS"}, {29, "771"}, {30, "1"}}));
  }
  modales_.Guione("CIUTARCH", [&](QDialog& d) {
    static_cast<CIUTARCH&>(d).pNombreArchivo->Text = archivo;
    return 1;
  });
  Pulse(*a, "importar");
  EXPECT_FALSE(QFile::exists(carpeta.filePath(QStringLiteral("ACCALDEB.ERR"))));
  ASSERT_EQ(a->Accionistas->CantidadFilas(), 2);
  EXPECT_EQ(a->Accionistas->Texto(0, 0).trimmed(), "O'NEILL; DE LA O ANA;MARIA");
  EXPECT_EQ(a->Accionistas->Texto(1, 0).trimmed(), "D'ANGELO; PE;REZ JOSE ANDRES");
  const QString importado = a->Accionistas->Texto(1, 3).trimmed();

  // A search by the name finds the imported holder; its form prints its name parts.
  Pulse(*a, "buscar");
  a->txNom_acc->setText(QStringLiteral("D'ANGELO;%"));
  Pulse(*a, "buscar");
  ASSERT_EQ(a->Accionistas->CantidadFilas(), 1);
  EXPECT_EQ(a->Accionistas->Texto(0, 0).trimmed(), "D'ANGELO; PE;REZ JOSE ANDRES");
  EXPECT_EQ(a->Accionistas->Texto(0, 3).trimmed(), importado);
  CIINACCI* f = Imprima(*a);
  ASSERT_NE(f, nullptr);
  const QStringList vistas = Visualice(*f);
  for (const char* texto : {"* * FIN FORMULARIO DE REGISTRO * *", "Primer apellido: [D'ANGELO;]",
                            "Segundo apellido: [PE;REZ]", "Nombre(s): [JOSE ANDRES]", "Código de cuenta: 000771"})
    EXPECT_EQ(Cuente(vistas, QString::fromUtf8(texto)), 1) << texto;
  f->close();

  // The holder pick list of a company's representative lists the person by its name.
  QStringList listados;
  modales_.Guione("CICDACCI", [&listados](QDialog& d) {
    auto& l = static_cast<FormaCodigos&>(d);
    d.show();
    l.Caja("txNom_acc")->setText(QStringLiteral("O'NEILL%"));
    l.BarraMenu()->Boton(QStringLiteral("buscar"))->trigger();
    for (int r = 0; r < l.Cuadricula()->CantidadFilas(); ++r)
      listados << l.Cuadricula()->Texto(r, 0).trimmed() + "|" + l.Cuadricula()->Texto(r, 1).trimmed();
    if (listados.size() != 1) return int(QDialog::Rejected);
    l.Cuadricula()->FijeFilaActual(0, 0);
    l.BarraMenu()->Boton(QStringLiteral("escoger"))->trigger();
    return l.result();
  });
  Pulse(*a, "agregar");
  Identifique(*a, "020", "3109990091");
  a->etTipoPersonaR->alClic();
  const QString agregado = Valor(QStringLiteral("select num_acc from marbo..CACCIONI where num_ced='109990012'"));
  EXPECT_EQ(listados, QStringList{agregado + "|O'NEILL; DE LA O ANA;MARIA"});
  EXPECT_EQ(a->txNum_cedR->TextoSinMascara(), "109990012");
  Salga(a->txNum_cedR);
  EXPECT_EQ(a->txRepresentante->text().trimmed(), agregado);
  EXPECT_EQ((QStringList{a->txApellido1R->text(), a->txApellido2R->text(), a->txNombresR->text()}),
            (QStringList{"O'NEILL;", "DE LA O", "ANA;MARIA"}));
  for (const auto& caja : mensajes_.Cajas()) ADD_FAILURE() << caja.texto.toStdString();
}

}  // namespace accionistas_demo_test_cpp
