#include <gtest/gtest.h>

#include <QLineEdit>

#include "foundation/ConVal.h"
#include "foundation/ObjetoGeneral.h"
#include "foundation/tests/ConexionDePrueba.h"
#include "platform/os/LineaComandos.h"

namespace con_val_test_cpp {

class Validadores : public ConexionDePrueba {
 protected:
  QLineEdit codigo, sucursal, cuenta, nombre, nombre2;
};

QLineEdit* Caja(QLineEdit& c, const QString& texto) {
  c.setText(texto);
  return &c;
}

TEST_F(Validadores, CodigoEncontradoEscribeElNombre) {
  struct Caso {
    std::function<void(QLineEdit&, QLineEdit&, bool&)> valide;
    const char* codigo;
    const char* sql;
  } casos[] = {
      {[](QLineEdit& c, QLineEdit& n, bool& e) { ConVal::ValideEmisor(c, n, true, e); }, "BCR",
       "select nom_emi from marbo..CEMISORE where nem_emi='BCR'"},
      {[](QLineEdit& c, QLineEdit& n, bool& e) { ConVal::ValideInstrumento(c, n, true, e); },
       "bem", "select nom_ins from marbo..CEINSTRU where nem_ins='bem'"},
      {[](QLineEdit& c, QLineEdit& n, bool& e) { ConVal::ValideCustodio(c, n, true, e); }, "12",
       "select nom_custodio from custodia..INT_CUSTODIO where cod_custodio=12"},
      {[](QLineEdit& c, QLineEdit& n, bool& e) { ConVal::ValideAccionista(c, n, true, e); },
       "77", "select nom_acc from marbo..CACCIONI where num_acc='77'"},
  };
  for (const Caso& k : casos) {
    Responda("El nombre");
    bool e = false;
    codigo.setText(k.codigo);
    k.valide(codigo, nombre, e);
    EXPECT_TRUE(e);
    EXPECT_EQ(nombre.text(), "El nombre");
    EXPECT_EQ(con->UltimoLote(), k.sql);
  }
  EXPECT_EQ(cajas.Beeps(), 0);
}

TEST_F(Validadores, CodigoInexistenteConAvisoEscribeLaMarca) {
  struct Caso {
    std::function<void(bool)> valide;
    const char* marca;
  } casos[] = {
      {[&](bool a) { bool e; ConVal::ValideEmisor(codigo, nombre, a, e); }, "*Código incorrecto*"},
      {[&](bool a) { bool e; ConVal::ValideMoneda(codigo, nombre, a, e); }, "*Código incorrecto*"},
      {[&](bool a) { bool e; ConVal::ValideCuentaCustodio(codigo, cuenta, nombre, a, e); },
       "*Código incorrecto*"},
      {[&](bool a) { ConVal::ValideTipoAnotacion(codigo, nombre, a); }, "*CÓDIGO INCORRECTO*2"},
      {[&](bool a) { bool e; ConVal::ValideAccionista(codigo, nombre, a, e); },
       "* Código de accionista incorrecto *"},
  };
  int beeps = 0;
  for (const Caso& k : casos) {
    codigo.setText("9");
    RespondaNada();
    k.valide(true);
    EXPECT_EQ(nombre.text(), k.marca);
    EXPECT_EQ(cajas.Beeps(), ++beeps);
    RespondaNada();
    nombre.setText("viejo");
    k.valide(false);
    EXPECT_EQ(nombre.text(), "") << k.marca;
    EXPECT_EQ(cajas.Beeps(), beeps);
  }
  EXPECT_TRUE(cajas.Cajas().empty());
}

TEST_F(Validadores, VacioPermitidoNoPregunta) {
  bool e = true;
  nombre.setText("x");
  ConVal::ValideEmisor(*Caja(codigo, "  "), nombre, true, e, true);
  EXPECT_FALSE(e);
  EXPECT_EQ(nombre.text(), "");
  ConVal::ValideCustodio(*Caja(codigo, ""), nombre, true, e, true);
  ConVal::ValideAccionista(*Caja(codigo, ""), nombre, true, e, true);
  ConVal::ValideCuentaCustodio(*Caja(codigo, ""), *Caja(cuenta, ""), nombre, true, e, true);
  EXPECT_TRUE(Lotes().empty());
  // With only one of the two custodian boxes empty the lookup is made.
  ConVal::ValideCuentaCustodio(*Caja(codigo, "3"), *Caja(cuenta, ""), nombre, true, e, true);
  EXPECT_EQ(con->UltimoLote(),
            "select nom_cuenta from custodia..INT_CUENTA_CUSTODIO where cod_custodio=3 and "
            "num_cuenta=null");
}

TEST_F(Validadores, MonedaSeRellenaConCeros) {
  const char* casos[][3] = {{"1", "01", "cod_mon='01'"},
                            {" 12 ", "12", "cod_mon='12'"},
                            {"0", "  ", "cod_mon='  '"},
                            {"", "  ", "cod_mon='  '"}};
  for (auto& [entrada, caja, condicion] : casos) {
    bool e;
    ConVal::ValideMoneda(*Caja(codigo, entrada), nombre, false, e);
    EXPECT_EQ(codigo.text(), caja);
    EXPECT_EQ(con->UltimoLote(),
              std::string("select des_mon from marbo..CEMONEDA where ") + condicion);
  }
}

TEST_F(Validadores, TipoDeAnotacionEnDosLineas) {
  Responda("Prenda");
  ConVal::ValideTipoAnotacion(*Caja(codigo, "PR"), nombre, true);
  EXPECT_EQ(con->UltimoLote(),
            "select descripcion from custodia..INT_TIPO_ANOTACION\r\nwhere tipo_anotacion='PR'");
  EXPECT_EQ(nombre.text(), "Prenda");
}

TEST_F(Validadores, Beneficiario) {
  Responda("Juan");
  QLineEdit pais, banco, loc, branch, benef;
  bool e = false;
  ConVal::ValideBeneficiario(*Caja(pais, "US"), *Caja(banco, "B1"), *Caja(loc, "NY"),
                             *Caja(branch, "01"), *Caja(cuenta, "55"), *Caja(benef, "4"), nombre,
                             true, e);
  EXPECT_TRUE(e);
  EXPECT_EQ(nombre.text(), "Juan");
  EXPECT_EQ(con->UltimoLote(),
            "select nombre from custodia..INT_BENEFICIARIO where cod_pai='US' and "
            "cod_banco='B1' and localizacion='NY' and branch_code='01' and num_cuenta='55' and "
            "cod_beneficiario=4");
}

TEST_F(Validadores, DepositanteConSucursal) {
  con->EncoleFilas({"d", "s"}, {{"Banco Uno", "Central"}});
  bool e = false;
  ConVal::ValideDepositante(*Caja(codigo, "BU"), *Caja(sucursal, "01"), nombre, nombre2, true,
                            2, e);
  EXPECT_TRUE(e);
  EXPECT_EQ(nombre.text(), "Banco Uno");
  EXPECT_EQ(nombre2.text(), "Central");
  ASSERT_EQ(Lotes().size(), 1u);
}

TEST_F(Validadores, DepositanteSinSucursalTomaLaMenor) {
  Responda("02");
  Responda("Banco Uno");
  bool e = false;
  ConVal::ValideDepositante(*Caja(codigo, "BU"), *Caja(sucursal, ""), nombre, nombre2, true, 1,
                            e);
  ASSERT_EQ(Lotes().size(), 2u);
  EXPECT_EQ(Lotes()[0], "select min(nem_suc) from marbo..CEDEPOSI where nem_dep='BU'");
  EXPECT_EQ(sucursal.text(), "02");
  EXPECT_EQ(Lotes()[1], "select distinct nom_dep from marbo..CEDEPOSI where nem_dep='BU'");
  EXPECT_EQ(nombre.text(), "Banco Uno");
  EXPECT_EQ(nombre2.text(), "");
}

TEST_F(Validadores, DepositanteSinSucursalesConAviso) {
  Responda("");  // min() of no rows is null
  con->EncoleFilas({"d", "s"}, {});
  bool e = true;
  ConVal::ValideDepositante(*Caja(codigo, "XX"), *Caja(sucursal, ""), nombre, nombre2, true, 2,
                            e);
  EXPECT_EQ(sucursal.text(), "?????");
  EXPECT_EQ(Lotes()[1],
            "select nom_dep, nom_suc from marbo..CEDEPOSI where nem_dep='XX' and nem_suc='" "?????" "'");
  EXPECT_FALSE(e);
  EXPECT_EQ(nombre.text(), "*Código incorrecto*");
  EXPECT_EQ(nombre2.text(), "*Código incorrecto*");
  EXPECT_EQ(cajas.Beeps(), 2);
}

TEST_F(Validadores, DepositanteInexistenteSinAvisoVaciaNombres) {
  con->EncoleFilas({"d", "s"}, {});
  nombre.setText("a");
  nombre2.setText("b");
  bool e = true;
  ConVal::ValideDepositante(*Caja(codigo, "XX"), *Caja(sucursal, "01"), nombre, nombre2, false, 2,
                            e);
  EXPECT_EQ(nombre.text(), "");
  EXPECT_EQ(nombre2.text(), "");
  EXPECT_EQ(cajas.Beeps(), 0);
}

TEST_F(Validadores, DepositanteDeUnFiltroTomaSuMenorSucursal) {
  const std::string nombres = "select nom_dep, nom_suc from marbo..CEDEPOSI where nem_dep='BU' and nem_suc=";
  const std::string menor = "select min(nem_suc) from marbo..CEDEPOSI where nem_dep='BU'";
  const struct {
    const char* depositante;
    const char* menor;  // null: no lookup at all
    std::vector<std::string> lotes;
    const char *sucursal, *nombre, *nombreSucursal;
  } casos[] = {
      {"BU", "02", {nombres + "'09'", menor, nombres + "'02'"}, "02", "Banco Uno", "Central"},
      {"BU", "", {nombres + "'09'", menor}, "????", "", ""},
      {"", nullptr, {}, "", "", ""},
  };
  for (const auto& k : casos) {
    const auto antes = static_cast<long>(Lotes().size());
    if (k.menor) {
      con->EncoleFilas({"d", "s"}, {});
      Responda(k.menor);
      con->EncoleFilas({"d", "s"}, {{"Banco Uno", "Central"}});
    }
    nombre.setText("viejo");
    nombre2.setText("viejo");
    ConVal::SalgaDepositanteFiltro(*Caja(codigo, k.depositante), *Caja(sucursal, "09"), nombre, nombre2);
    const std::vector<std::string> lotes = Lotes();
    EXPECT_EQ(std::vector<std::string>(lotes.begin() + antes, lotes.end()), k.lotes) << k.depositante;
    EXPECT_EQ(sucursal.text(), k.sucursal);
    EXPECT_EQ(nombre.text(), k.nombre);
    EXPECT_EQ(nombre2.text(), k.nombreSucursal);
  }
}

TEST_F(Validadores, DepositanteVacioPermitido) {
  bool e = true;
  nombre.setText("a");
  ConVal::ValideDepositante(*Caja(codigo, ""), *Caja(sucursal, ""), nombre, nombre2, true, 2, e,
                            true);
  EXPECT_FALSE(e);
  EXPECT_EQ(nombre.text(), "");
  EXPECT_TRUE(Lotes().empty());
}

TEST_F(Validadores, CuentaClienteSeNormalizaASeis) {
  const char* casos[][2] = {{"45", "000045"}, {"0", "000000"}, {"abc", "000000"},
                            {"", "      "},   {"123456", "123456"}};
  for (auto& [entrada, esperado] : casos) {
    bool e;
    RespondaNada();
    ConVal::ValideCuentaCliente(*Caja(codigo, "BU"), *Caja(sucursal, "01"), *Caja(cuenta, entrada),
                                nombre, false, e);
    EXPECT_EQ(cuenta.text(), esperado);
  }
  // The blank account asked nothing: four lookups for five cases.
  EXPECT_EQ(Lotes().size(), 4u);
  EXPECT_EQ(Lotes()[0],
            "select des_cta+des_suc from marbo..CECUENTA where nem_dep='BU' and nem_suc='01' and "
            "cod_cta+cod_sub='000045' and estado in('A','S')");
}

TEST_F(Validadores, CuentaClienteIncompletaNoTocaElNombre) {
  nombre.setText("queda");
  bool e = true;
  ConVal::ValideCuentaCliente(*Caja(codigo, " "), *Caja(sucursal, "01"), *Caja(cuenta, "4"),
                              nombre, true, e);
  EXPECT_EQ(nombre.text(), "queda");
  EXPECT_FALSE(e);
  EXPECT_TRUE(Lotes().empty());
}

TEST_F(Validadores, CuentaClienteRestringidaParaBolsaYRegulador) {
  for (const char* tipo : {"BOLSA", "REGUL", "PUEST"}) {
    plataforma::FijeLineaComandosReal(QStringLiteral("-uana -tBN -eSUC -gAGENCIA -i") + tipo +
                                      " -sSERVIDOR");
    Responda("Cuenta de Juan");
    bool e = false;
    ConVal::ValideCuentaCliente(*Caja(codigo, "BU"), *Caja(sucursal, "01"), *Caja(cuenta, "1"),
                                nombre, true, e);
    EXPECT_TRUE(e);
    EXPECT_EQ(nombre.text(), std::string(tipo) == "PUEST" ? "Cuenta de Juan"
                                                          : "* Acceso restringido *");
  }
  plataforma::FijeLineaComandosReal("");
  RespondaNada();
  bool e = true;
  ConVal::ValideCuentaCliente(*Caja(codigo, "BU"), *Caja(sucursal, "01"), *Caja(cuenta, "1"),
                              nombre, true, e);
  EXPECT_EQ(nombre.text(), "*Código incorrecto*");
  EXPECT_EQ(cajas.Beeps(), 1);
}

TEST_F(Validadores, CuentaClienteEnUnHolder) {
  ObjetoGeneral holder;
  Responda("Cuenta de Ana");
  bool e = false;
  ConVal::ValideCuentaCliente(*Caja(codigo, "BU"), *Caja(sucursal, "01"), *Caja(cuenta, "7"),
                              holder, true, e);
  EXPECT_TRUE(e);
  EXPECT_EQ(holder.Text, "Cuenta de Ana");
  EXPECT_EQ(cuenta.text(), "000007");
  RespondaNada();
  ConVal::ValideCuentaCliente(codigo, sucursal, cuenta, holder, true, e);
  EXPECT_EQ(holder.Text, "*Código incorrecto*");
  holder.Text = "queda";
  ConVal::ValideCuentaCliente(codigo, *Caja(sucursal, ""), cuenta, holder, true, e);
  EXPECT_EQ(holder.Text, "queda");
}

TEST_F(Validadores, TipoDeAnotacionDiceSiExiste) {
  Responda("Prenda");
  bool e = false;
  ConVal::ValideTipoAnotacion(*Caja(codigo, "PR"), nombre, false, e);
  EXPECT_TRUE(e);
  RespondaNada();
  ConVal::ValideTipoAnotacion(codigo, nombre, false, e);
  EXPECT_FALSE(e);
  EXPECT_EQ(nombre.text(), "");
}

TEST_F(Validadores, LleneDatosIsin) {
  con->EncoleFilas({"a", "b", "c", "d", "e", "f"},
                   {{"BCR", "bem", "001", "01", "01/02/2020", "01/02/2030"}});
  QLineEdit isin, emisor, instr, serie, moneda, emi, ven;
  ConVal::LleneDatosIsin(*Caja(isin, "CRBCR00B1234"), emisor, instr, serie, moneda, emi, ven);
  EXPECT_EQ(con->UltimoLote(),
            "select e.nem_emi, e.nem_ins, e.cod_emi, i.mon_ins, convert(char(10),e.fec_emi,103), "
            "convert(char(10),e.fec_ven,103) from marbo..CEMISION e, marbo..CEINSTRU i where "
            "e.num_isi='CRBCR00B1234' and e.est_emi='I' and e.nem_ins=i.nem_ins");
  EXPECT_EQ(emisor.text(), "BCR");
  EXPECT_EQ(instr.text(), "bem");
  EXPECT_EQ(serie.text(), "001");
  EXPECT_EQ(moneda.text(), "01");
  EXPECT_EQ(emi.text(), "01/02/2020");
  EXPECT_EQ(ven.text(), "01/02/2030");

  con->EncoleFilas({"a", "b", "c", "d", "e", "f"}, {});
  emisor.setText("queda");
  ConVal::LleneDatosIsin(isin, emisor, instr, serie, moneda, emi, ven);
  EXPECT_EQ(emisor.text(), "queda");
}

TEST_F(Validadores, LleneDatosEmision) {
  con->EncoleFilas({"a", "b", "c", "d"}, {{"CRX", "02", "03/04/2021", "03/04/2031"}});
  QLineEdit isin, emisor, instr, serie, moneda, emi, ven;
  ConVal::LleneDatosEmision(isin, *Caja(emisor, "BCR"), *Caja(instr, "bem"), *Caja(serie, "7"),
                            moneda, emi, ven);
  EXPECT_EQ(con->UltimoLote(),
            "select e.num_isi, i.mon_ins, convert(char(10),e.fec_emi,103), "
            "convert(char(10),e.fec_ven,103) from marbo..CEMISION e, marbo..CEINSTRU i where "
            "e.cod_emi='7' and e.nem_emi='BCR' and e.nem_ins='bem' and e.est_emi='I' and "
            "e.nem_ins=i.nem_ins");
  EXPECT_EQ(isin.text(), "CRX");
  EXPECT_EQ(moneda.text(), "02");
  EXPECT_EQ(emi.text(), "03/04/2021");
  EXPECT_EQ(ven.text(), "03/04/2031");
}

}  // namespace con_val_test_cpp
