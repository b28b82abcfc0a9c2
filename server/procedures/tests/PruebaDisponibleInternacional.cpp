// What is available of an international position, a title, a line of an original operation or a
// repurchase is one figure that every mechanism reserving it asks: direct transfers, sale
// instructions, sale assignments and annotations never take together more than it holds. Each
// case is called as its screen calls it; a refusal writes nothing. Each suite has a folder of its
// own, as the cases reserve the same demo rows.
#include <gtest/gtest.h>

#include "CarpetaPrueba.h"
#include "VentaDemo.h"
#include "server/procedures/DisponibleInternacional.h"

namespace prueba_disponible_internacional_cpp {

class Disponible : public pruebas::PruebaConCarpeta {
 protected:
  // "!" and the severe messages of a call, or its first row when none came ("-" without rows).
  std::string Llame(const std::string& sql) {
    auto r = Ejecute("custodia", sql);
    const std::string errores = Errores(r);
    if (!errores.empty()) return "!" + errores.substr(0, errores.find_last_not_of('\n') + 1);
    return TextoFilas(r.Resultado(), 1, {1});
  }
  std::string Valor(const std::string& sql) { return Fila("custodia", sql); }

  // The direct transfer's detail writers, as the operations-to-transfer screen sends them.
  static std::string DetalleOperacion(int traspaso, const std::string& operacion, const std::string& custodia,
                                      const std::string& facial, const char* proc = "sp_alta_INT_DETALLE_TRASPASO_I") {
    return std::string("execute custodia..") + proc + " @traspaso=" + std::to_string(traspaso) +
           ",@operacion='" + operacion + "'," + custodia + ",@facial=" + facial +
           ",@timestamp=null,@datos_antes=null,@sistema='VORTA',@cod_pro='CIMATRDI',@datos_despues='I',"
           "@usuario='CORREDOR',@nem_emp='KTL'";
  }
  static std::string Cambio(int traspaso, const char* estado) {
    return "execute custodia..sp_cambio_INT_TRASPASO_DIRECTO @traspaso=" + std::to_string(traspaso) +
           ",@estado='" + estado + "',@usuario='CORREDOR'";
  }
};

const std::string kElResto = ": el resto está liquidado, en proceso, anotado o reservado por traspasos directos, "
                             "instrucciones de venta o ventas.";

// The demo's holdings are each within what they hold, every reservation counted.
class DatosDemo : public Disponible {};

TEST_F(DatosDemo, NingunaTenenciaEstaReservadaMasAllaDeLoQueTiene) {
  ASSERT_EQ(carpeta_->Fallas(), "");
  using procedimientos::SqlDisponible;
  using procedimientos::TenenciaInternacional;
  const struct {
    TenenciaInternacional clase;
    const char* desde;
  } tenencias[] = {{TenenciaInternacional::Posicion, "INT_CUSTODIA p"},
                   {TenenciaInternacional::Titulo, "INT_TITULO t"},
                   {TenenciaInternacional::LineaOriginal, "INT_LINEA_ORIGINAL l"},
                   {TenenciaInternacional::Recompra, "INT_RECOMPRA_POSICION r"}};
  for (const auto& k : tenencias) {
    SCOPED_TRACE(k.desde);
    EXPECT_EQ(Valor(std::string("select count(*) from ") + k.desde + " where " + SqlDisponible(k.clase) + " < 0"), "0");
    EXPECT_NE(Valor(std::string("select count(*) from ") + k.desde), "0");
  }
  // The figure of a position subtracts every reservation: 202600000077 sends 9,000.00 in transfers.
  EXPECT_EQ(Valor("select " + SqlDisponible(TenenciaInternacional::Posicion) +
                  " from INT_CUSTODIA p where p.operacion='202600000077'"),
            "3000.00");
}

// Position 202600000077 of ALDEB's client 000112 (12,000.00) already sends 5,000.00 in included
// transfer 1 and 4,000.00 in closed transfer 20: 3,000.00 are left for any other transfer.
class TraspasosSobreLaMismaCara : public Disponible {};

const std::string kPosicion77 =
    "@cod_custodio=3,@num_cuenta='REG0001',@nem_emi='GERMA',@nem_ins='bund',@cod_emi='DBR340215',@cod_cta='000',"
    "@cod_sub='112'";

TEST_F(TraspasosSobreLaMismaCara, UnaPosicionNoSeTraspasaDosVeces) {
  ASSERT_EQ(carpeta_->Fallas(), "");
  const std::string detalle = "select isnull(sum(facial),0) from INT_DETALLE_TRASPASO_INT where operacion='202600000077'";
  const struct {
    std::string llamada, respuesta, reservado;  // reservado: the position's details afterwards
  } casos[] = {
      {DetalleOperacion(4, "202600000077", kPosicion77, "12000"),
       "!El valor facial a traspasar es mayor al saldo disponible (3000.00).", "9000.00"},
      {DetalleOperacion(4, "202600000077", kPosicion77, "3000.01"),
       "!El valor facial a traspasar es mayor al saldo disponible (3000.00).", "9000.00"},
      {DetalleOperacion(4, "202600000077", kPosicion77, "3000"), "0", "12000.00"},
      // The second transfer finds nothing left; the first may change its own detail within it.
      {DetalleOperacion(10, "202600000077", kPosicion77, "0.01"),
       "!El valor facial a traspasar es mayor al saldo disponible (0.00).", "12000.00"},
      {DetalleOperacion(4, "202600000077", kPosicion77, "3000.01", "sp_cambio_INT_DETALLE_TRA_INT"),
       "!El valor facial a traspasar es mayor al saldo disponible (3000.00).", "12000.00"},
      {DetalleOperacion(4, "202600000077", kPosicion77, "2500", "sp_cambio_INT_DETALLE_TRA_INT"), "0", "11500.00"},
      {DetalleOperacion(10, "202600000077", kPosicion77, "500"), "0", "12000.00"},
  };
  for (const auto& k : casos) {
    SCOPED_TRACE(k.llamada);
    EXPECT_EQ(Llame(k.llamada), k.respuesta);
    EXPECT_EQ(Valor(detalle), k.reservado);
  }
}

// A transfer whose holdings ended reserved beyond what they hold (rows written before the rule)
// is neither closed nor accepted; once within, it is.
class TraspasosExcedidos : public Disponible {};

TEST_F(TraspasosExcedidos, CerrarOAceptarPideQueLoReservadoQuepa) {
  ASSERT_EQ(carpeta_->Fallas(), "");
  // 12,000.00 held; 13,000.00 reserved by transfers 1 (5,000.00), 20 (4,000.00) and 10: data from
  // before the rules of the books, which refuse to write it.
  const std::string sobrante = "insert into INT_DETALLE_TRASPASO_INT (traspaso, operacion, cod_custodio, num_cuenta, "
                               "nem_emi, nem_ins, cod_emi, cod_cta, cod_sub, facial) values (10, '202600000077', 3, "
                               "'REG0001', 'GERMA', 'bund', 'DBR340215', '000', '112', 4000)";
  EXPECT_NE(Errores(Ejecute("custodia", sobrante)), "");
  ASSERT_TRUE(carpeta_->EscribaAlLado("custodia", "insert into INT_DETALLE_TRASPASO_INT (traspaso, operacion, "
                                                  "cod_custodio, num_cuenta, nem_emi, nem_ins, cod_emi, cod_cta, "
                                                  "cod_sub, facial, timestamp) values (10, '202600000077', 3, "
                                                  "'REG0001', 'GERMA', 'bund', 'DBR340215', '000', '112', 4000, 1)"));
  const std::string exceso =
      "!Se reservarían 1000.00 más de lo disponible de la operación 202600000077 del cliente 000112" + kElResto;
  const std::string estado = "select estado from INT_TRASPASO_DIRECTO where traspaso=";
  EXPECT_EQ(Llame(Cambio(10, "C")), exceso);
  EXPECT_EQ(Valor(estado + "10"), "I");
  EXPECT_EQ(Valor("select count(*) from INT_DETALLE_RECIBO_INT where traspaso=10"), "0");
  // Transfer 20, closed and wholly assigned to its receiver's client, is not accepted either.
  ASSERT_EQ(Llame("execute custodia..sp_INT_AsigneClienteTraspaso @traspaso=20,@cliente='000174',@llamada='e'"), "0");
  EXPECT_EQ(Llame(Cambio(20, "A")), exceso);
  EXPECT_EQ(Valor(estado + "20"), "C");
  // Within what the position holds, both go on.
  ASSERT_EQ(Errores(Ejecute("custodia", "update INT_DETALLE_TRASPASO_INT set facial=3000 where traspaso=10 and "
                                        "operacion='202600000077'")),
            "");
  EXPECT_EQ(Llame(Cambio(20, "A")), "0");
  EXPECT_EQ(Valor(estado + "20"), "A");
  EXPECT_EQ(Llame(Cambio(10, "C")), "0");
  EXPECT_EQ(Valor("select facial from INT_DETALLE_RECIBO_INT where traspaso=10 and operacion='202600000077'"),
            "3000.00");
  // An accepted transfer still holds what it sends: nothing is left for another.
  EXPECT_EQ(Llame(DetalleOperacion(4, "202600000077", kPosicion77, "0.01")),
            "!El valor facial a traspasar es mayor al saldo disponible (0.00).");
}

// Position 202600000049 of ALDEB's client 000112: 64,000.00, 10,000.00 annotated and 1,000.00 in
// included sale instruction 101, so 53,000.00 are left to sell.
class InstruccionesDeVenta : public Disponible {
 protected:
  // A sale instruction with its client line, as the instruction screen saves it.
  std::string AltaVenta(const std::string& facial) {
    const std::string llave = Valor("execute custodia..sp_INT_AgregaDetalleCompra @cuenta='000',@subcuenta='112',"
                                    "@monto=" + facial + ",@llave=null,@operacion='202600000049'");
    return pruebas::AltaVentaAldeb(llave, facial);
  }
  static std::string Autorice(const std::string& n) {
    return "execute custodia..sp_INT_AutorizaInstruccion @llamada='e',@instruccion=" + n +
           ",@usuario='GERENTEP',@sistema='VORTA',@proceso='CIMAINST',@empresa='ALDEB'";
  }
};

TEST_F(InstruccionesDeVenta, UnaVentaNoPasaDeLoDisponibleDeLaPosicion) {
  ASSERT_EQ(carpeta_->Fallas(), "");
  const std::string instrucciones = "select count(*) from INT_INSTRUCCION";
  const std::string antes = Valor(instrucciones);
  const std::string exceso = " más de lo disponible de la operación 202600000049 del cliente 000112" + kElResto;
  EXPECT_EQ(Llame(AltaVenta("60000")), "!Se reservarían 7000.00" + exceso);
  EXPECT_EQ(Valor(instrucciones), antes);
  EXPECT_EQ(Llame(AltaVenta("53000.01")), "!Se reservarían 0.01" + exceso);
  EXPECT_EQ(Valor(instrucciones), antes);
  EXPECT_EQ(Llame(AltaVenta("53000")), "0");
  EXPECT_EQ(Valor("select count(*), sum(facial) from INT_DETALLE_VENTAS where operacion='202600000049'"),
            "2|54000.00");
  // Authorising keeps the reservation: it goes on while it fits.
  EXPECT_EQ(Llame(Autorice("101")), "0");
}

// An instruction that ended beyond what the position holds (written before the rule) is not
// authorised; within it, it is.
class InstruccionExcedida : public InstruccionesDeVenta {};

TEST_F(InstruccionExcedida, AutorizarPideQueLaVentaQuepa) {
  ASSERT_EQ(carpeta_->Fallas(), "");
  // Data from before the rules of the books, which refuse to write it.
  EXPECT_NE(Errores(Ejecute("custodia", "update INT_DETALLE_VENTAS set facial=60000 where instruccion=101")), "");
  ASSERT_TRUE(carpeta_->EscribaAlLado("custodia", "update INT_DETALLE_VENTAS set facial=60000 where instruccion=101"));
  EXPECT_EQ(Llame(Autorice("101")), "!Se reservarían 6000.00 más de lo disponible de la operación 202600000049 "
                                    "del cliente 000112" + kElResto);
  EXPECT_EQ(Valor("select estado, isnull(rtrim(autorizado), '-') from INT_INSTRUCCION where instruccion=101"), "I|-");
  ASSERT_EQ(Errores(Ejecute("custodia", "update INT_DETALLE_VENTAS set facial=1000 where instruccion=101")), "");
  EXPECT_EQ(Llame(Autorice("101")), "0");
  EXPECT_EQ(Valor("select estado from INT_INSTRUCCION where instruccion=101"), "A");
}

// Title LC0000000001 (1,000.00) of ALDEB's operation 202600001751 and repurchase 000260001159
// (800,000.00) cover one sale each, never two.
class CoberturaDeVentas : public Disponible {
 protected:
  static std::string AsigneTitulo(const char* venta, const char* monto) {
    return std::string("execute custodia..sp_INT_AsignaTituloAVenta @venta='") + venta +
           "',@operacion='202600001751',@depositante='ALDEB',@sucursal='ALDEB',@cuenta='000',@subcuenta='112',"
           "@titulo='LC0000000001',@conse=1,@monto=" + monto +
           ",@usuario='CORREDOR',@proceso='CIPRASVE',@sistema='VORTA',@empresa='ALDEB'";
  }
  static std::string Registre(const char* venta, const char* facial) {
    return std::string("execute custodia..sp_INT_RegistreVentaPosicion @llave=0,@nem_dep='ALDEB',@nem_suc='ALDEB',"
                       "@venta_pos='") + venta + "',@operacion='000260001159',@facial=" + facial +
           ",@llamada='e',@sistema='VORTA',@proceso='CIPRVEPO',@empresa='ALDEB',@usuario='CORREDOR'";
  }
};

TEST_F(CoberturaDeVentas, UnTituloCubreUnaSolaVenta) {
  ASSERT_EQ(carpeta_->Fallas(), "");
  const std::string asignado = "select venta, monto from INT_ASIGNACION_VENTA where operacion='202600001751' order by 1";
  EXPECT_EQ(Llame(AsigneTitulo("000260000104", "1000")), "-");
  EXPECT_EQ(Llame(AsigneTitulo("000260001153", "1000")),
            "!El monto escogido excede lo disponible de la operación [202600001751]");
  EXPECT_EQ(Llame(AsigneTitulo("000260001153", "0.01")),
            "!El monto escogido excede lo disponible de la operación [202600001751]");
  EXPECT_EQ(Filas(asignado), "000260000104|1000.00");
  EXPECT_EQ(Valor("select asignado from INT_OPERACION_VENTA where venta='000260001153'"), "0.00");
  // The first sale gives part back: the second takes what is free, the first may keep its own.
  EXPECT_EQ(Llame(AsigneTitulo("000260000104", "600")), "-");
  EXPECT_EQ(Llame(AsigneTitulo("000260001153", "400")), "-");
  EXPECT_EQ(Llame(AsigneTitulo("000260000104", "600.01")),
            "!El monto escogido excede lo disponible de la operación [202600001751]");
  EXPECT_EQ(Llame(AsigneTitulo("000260000104", "600")), "-");
  EXPECT_EQ(Filas(asignado), "000260000104|600.00;000260001153|400.00");
}

TEST_F(CoberturaDeVentas, UnaRecompraCubreVentasDePosicionHastaSuFacial) {
  ASSERT_EQ(Errores(Ejecute("custodia",
                            "insert into INT_OPERACION_VENTA (venta, fecha_venta, fecha_cumplimiento, fecha_vencim, "
                            "nem_dep, nem_suc, pue_com, suc_com, nem_emi, nem_ins, cod_emi, tasa, periodicidad, facial, "
                            "asignado, facial_negociado, precio, recompra, estado, origen, tipo_operacion, aceptado) "
                            "select '000260009158', fecha_venta, fecha_cumplimiento, fecha_vencim, nem_dep, nem_suc, "
                            "pue_com, suc_com, nem_emi, nem_ins, cod_emi, tasa, periodicidad, facial, asignado, "
                            "facial_negociado, precio, recompra, estado, origen, tipo_operacion, aceptado from "
                            "INT_OPERACION_VENTA where venta='000260001158'")),
            "");
  const std::string registrado = "select venta_pos, facial from INT_VENTA_POSICION order by 1";
  const std::string exceso = "El monto excede lo disponible de la recompra 000260001159 (";
  // Each sale (500,000.00) covered within its face: the repurchase's 800,000.00 cover the first
  // whole and 300,000.00 of the second, not a cent more.
  EXPECT_EQ(Llame(Registre("000260001158", "500000")), "");
  EXPECT_EQ(Llame(Registre("000260009158", "300000.01")), exceso + "300000.00)" + kElResto);
  EXPECT_EQ(Filas(registrado), "000260001158|500000.00");
  EXPECT_EQ(Llame(Registre("000260009158", "300000")), "");
  EXPECT_EQ(Llame(Registre("000260009158", "300000.01")), exceso + "300000.00)" + kElResto);
  EXPECT_EQ(Filas(registrado), "000260001158|500000.00;000260009158|300000.00");
  EXPECT_EQ(Llame(Registre("000260001158", "500000")), "");
  EXPECT_EQ(Llame(Registre("000260009158", "300000.01")), exceso + "300000.00)" + kElResto);
  EXPECT_EQ(Llame(Registre("000260009158", "300000")), "");
  EXPECT_EQ(Filas(registrado), "000260001158|500000.00;000260009158|300000.00");
}

// ALDEB's position 202600000343 of client 000911 (18,000.00, nothing else on it): a sale
// assignment, a direct transfer and an annotation share it, together never beyond it.
class TresMecanismos : public Disponible {};

TEST_F(TresMecanismos, VentaTraspasoYAnotacionSobreLaMismaPosicion) {
  ASSERT_EQ(carpeta_->Fallas(), "");
  const std::string posicion =
      "@cod_custodio=1,@num_cuenta='71235',@nem_emi='TESUS',@nem_ins='tbill',@cod_emi='T270318',@cod_cta='000',"
      "@cod_sub='911'";
  const auto asigne = [](const char* monto) {
    return std::string("execute custodia..sp_INT_AsignaOperacionAVenta @venta='000260001150',@operacion="
                       "'202600000343',@depositante='ALDEB',@sucursal='ALDEB',@cuenta='000',@subcuenta='911',"
                       "@con_ope=0,@can_tit=0,@monto=") + monto +
           ",@cod_custodio=1,@num_cuenta='71235',@emisor='TESUS',@instrumento='tbill',@serie='T270318',"
           "@usuario='CORREDOR',@proceso='CIPRASVE',@sistema='VORTA',@empresa='ALDEB'";
  };
  const auto anote = [&posicion](const char* monto) {
    return "execute custodia..sp_alta_INT_ANOTACION_CUSTODIA @anotacion=1,@operacion='202600000343'," + posicion +
           ",@monto=" + std::string(monto) + ",@devuelto=0,@agregado=0,@timestamp=null,@sistema='VORTA',"
           "@cod_pro='CIMADEAN',@nem_emp='KTL',@usuario='CORREDOR',@datos_antes=null,@datos_despues='I'";
  };
  const std::string excede = "!El monto escogido excede lo disponible de la operación [202600000343]";
  const struct {
    std::string llamada, respuesta;
  } pasos[] = {
      {asigne("10000"), "-"},
      {DetalleOperacion(1, "202600000343", posicion, "18000"),
       "!El valor facial a traspasar es mayor al saldo disponible (8000.00)."},
      {DetalleOperacion(1, "202600000343", posicion, "6000"), "0"},
      {anote("18000"), "!El monto a anotar excede el valor facial disponible (2000.00)."},
      {anote("2000"), "0"},
      {asigne("10000.01"), excede},
      {DetalleOperacion(1, "202600000343", posicion, "6000.01", "sp_cambio_INT_DETALLE_TRA_INT"),
       "!El valor facial a traspasar es mayor al saldo disponible (6000.00)."},
      {Cambio(1, "C"), "0"},
      {asigne("10000"), "-"},
  };
  for (const auto& k : pasos) {
    SCOPED_TRACE(k.llamada);
    EXPECT_EQ(Llame(k.llamada), k.respuesta);
  }
  EXPECT_EQ(Valor("select facial_anotado from INT_CUSTODIA where operacion='202600000343'"), "2000.00");
  EXPECT_EQ(Valor("select sum(facial) from INT_DETALLE_TRASPASO_INT where operacion='202600000343'"), "6000.00");
  EXPECT_EQ(Valor("select sum(monto) from INT_ASIGNACION_VENTA where operacion='202600000343'"), "10000.00");
  EXPECT_EQ(Filas("execute custodia..sp_INT_TraigaClientes @operacion='202600000343',@depositante='ALDEB',"
                  "@sucursal='ALDEB'"),
            "");
}

// Title AN0000000001 (25,000.00) of ALDEB's client 000505, 10,000.00 of it annotated under
// annotation 3 and its coupon AN0000000011 pledged for 500.00 there: the movement lines move the
// title's annotated amount, within what the title has free.
class TitulosAnotados : public Disponible {
 protected:
  static std::string LineaTitulo(const char* proc, int movimiento, const char* monto) {
    return std::string("execute custodia..") + proc + " @anotacion=3,@mov_anotacion=" + std::to_string(movimiento) +
           ",@cod_cta='000',@cod_sub='505',@operacion='202600001201',@nem_dep='ALDEB',@nem_suc='ALDEB',"
           "@titulo='AN0000000001',@monto=" + monto +
           ",@sistema='VORTA',@cod_pro='CIMAMOAN',@nem_emp='KTL',@usuario='CORREDOR',@datos_antes=null,"
           "@datos_despues='I'";
  }
  static std::string DetalleTitulo(const char* facial) {
    return std::string("execute custodia..sp_alta_INT_DETALLE_TRA_REG @traspaso=10,@operacion='202600001201',"
                       "@titulo='AN0000000001',@cod_cta='000',@cod_sub='505',@facial=") + facial;
  }
};

TEST_F(TitulosAnotados, LaAnotacionDeUnTituloTieneTechoYLoReserva) {
  ASSERT_EQ(carpeta_->Fallas(), "");
  const std::string anotado =
      "select t.monto_anotado, a.monto from INT_TITULO t, INT_ANOTACION_TITULO a where t.num_titulo='AN0000000001' "
      "and a.anotacion=3 and a.titulo=t.num_titulo";
  const struct {
    std::string llamada, respuesta, anotado;
  } casos[] = {
      // A credit (movement 1) beyond the 14,500.00 free is refused, within it both amounts move.
      {LineaTitulo("sp_alta_INT_MOV_ANOTACION_TITU", 1, "1000000"),
       "El monto excede el valor facial disponible (14500.00)", "10000.00|10000.00"},
      {LineaTitulo("sp_alta_INT_MOV_ANOTACION_TITU", 1, "12000"), "0", "22000.00|22000.00"},
      // The transfer finds only what is not annotated, the title's nor its coupon's.
      {DetalleTitulo("2500.01"), "!El valor facial a traspasar es mayor al saldo disponible (2500.00).",
       "22000.00|22000.00"},
      {DetalleTitulo("2500"), "0", "22000.00|22000.00"},
      // Now the transfer holds the rest: the credit may not grow.
      {LineaTitulo("sp_cambio_INT_MOV_ANOTACION_TI", 1, "12000.01"),
       "El monto excede el valor facial disponible (0.00)", "22000.00|22000.00"},
      // A debit (movement 2) gives back.
      {LineaTitulo("sp_alta_INT_MOV_ANOTACION_TITU", 2, "4000"), "0", "18000.00|18000.00"},
      {LineaTitulo("sp_baja_INT_MOV_ANOTACION_TITU", 1, "0"), "0", "6000.00|6000.00"},
  };
  for (const auto& k : casos) {
    SCOPED_TRACE(k.llamada);
    EXPECT_EQ(Llame(k.llamada), k.respuesta);
    EXPECT_EQ(Valor(anotado), k.anotado);
  }
}

// What is released is released: annulling an annotation gives back everything it annotated; an
// annotation with lines keeps its depositant; a release that finds nothing to release is refused.
class LiberacionDeAnotaciones : public Disponible {
 protected:
  static std::string CambioCabecera(int anotacion, const char* tipo, const char* dep, const char* estado,
                                    const std::string& anota = "ALDEB") {
    return "execute custodia..sp_cambio_INT_ANOTACION @anotacion=" + std::to_string(anotacion) + ",@tipo_anotacion='" +
           tipo + "',@fecha=null,@dep_anota='" + anota + "',@suc_anota='" + anota + "',@nem_dep='" + dep +
           "',@nem_suc='" + dep +
           "',@comentario='PRUEBA',@estado='" + estado +
           "',@timestamp=0x0,@sistema='VORTA',@cod_pro='CIMAANOT',@nem_emp='KTL',@usuario='CORREDOR',"
           "@datos_antes=null,@datos_despues='M'";
  }
  static std::string BajaLinea3() {
    return "execute custodia..sp_baja_INT_ANOTACION_CUSTODIA @anotacion=3,@operacion='202600001201',"
           "@cod_custodio=2,@num_cuenta='NY55910',@nem_emi='GERMA',@nem_ins='bund',@cod_emi='DBR340215',"
           "@cod_cta='000',@cod_sub='505',@timestamp=null,@sistema='VORTA',@cod_pro='CIMADEAN',@nem_emp='KTL',"
           "@usuario='CORREDOR',@datos_antes=null,@datos_despues='B'";
  }
};

TEST_F(LiberacionDeAnotaciones, AnularDevuelveLoAnotado) {
  ASSERT_EQ(carpeta_->Fallas(), "");
  EXPECT_EQ(Llame(CambioCabecera(1, "GAR", "ALDEB", "N")), "0");
  EXPECT_EQ(Valor("select facial_anotado from INT_CUSTODIA where operacion='202600000028'"), "0.00");
  EXPECT_EQ(Valor("select estado from INT_ANOTACION where anotacion=1"), "N");
  // Annotation 3: its position and its title.
  EXPECT_EQ(Llame(CambioCabecera(3, "060", "ALDEB", "N")), "0");
  EXPECT_EQ(Valor("select facial_anotado from INT_CUSTODIA where operacion='202600001201'"), "0.00");
  EXPECT_EQ(Valor("select monto_anotado from INT_TITULO where num_titulo='AN0000000001'"), "0.00");
  // Once annulled, nothing of it is given back twice.
  EXPECT_EQ(Llame(BajaLinea3()), "!La anotación 3 no existe o está anulada.");
  EXPECT_EQ(Valor("select facial_anotado from INT_CUSTODIA where operacion='202600001201'"), "0.00");
}

TEST_F(LiberacionDeAnotaciones, UnaAnotacionConLineasConservaSuDepositante) {
  // Annotation 4, DEPAL's, annotates position 202600001203 and title AN0000000002.
  EXPECT_EQ(Llame(CambioCabecera(4, "060", "BOREA", "I", "DEPAL")),
            "!La anotación 4 tiene valores anotados: no puede cambiar el depositante que la realiza.");
  EXPECT_EQ(Valor("select nem_dep, comentario from INT_ANOTACION where anotacion=4"),
            "DEPAL|PRENDA A FAVOR DE FONDO DE INVERSION");
  EXPECT_EQ(Llame(CambioCabecera(4, "060", "DEPAL", "I", "DEPAL")), "0");
  EXPECT_EQ(Valor("select nem_dep, comentario from INT_ANOTACION where anotacion=4"), "DEPAL|PRUEBA");
  // Without lines it may still change.
  ASSERT_EQ(Llame("execute custodia..sp_alta_INT_ANOTACION @anotacion=0,@tipo_anotacion='GAR',@fecha=null,"
                  "@dep_anota='ALDEB',@suc_anota='ALDEB',@nem_dep='ALDEB',@nem_suc='ALDEB',@comentario='NUEVA',"
                  "@estado='I',@timestamp=null,@sistema='VORTA',@cod_pro='CIMAANOT',@nem_emp='KTL',"
                  "@usuario='CORREDOR',@datos_antes=null,@datos_despues='I'"),
            "0");
  const std::string nueva = Valor("select max(anotacion) from INT_ANOTACION");
  EXPECT_EQ(Llame(CambioCabecera(std::stoi(nueva), "GAR", "BOREA", "I")), "0");
  EXPECT_EQ(Valor("select nem_dep from INT_ANOTACION where anotacion=" + nueva), "BOREA");
}

// Annotation 3's depositant changed behind the procedures (as before the rule): deleting its line
// finds no position of that depositant to release and is refused, the line kept.
class LiberacionSinPosicion : public LiberacionDeAnotaciones {};

TEST_F(LiberacionSinPosicion, UnaLiberacionSinNadaQueLiberarSeRechaza) {
  ASSERT_EQ(carpeta_->Fallas(), "");
  ASSERT_EQ(Errores(Ejecute("custodia", "update INT_ANOTACION set nem_dep='BOREA', nem_suc='BOREA', estado='I' "
                                        "where anotacion=3")),
            "");
  EXPECT_EQ(Llame(BajaLinea3()),
            "!La operación 202600001201 del cliente 000505 no está en custodia para el depositante de la anotación: "
            "no hay monto anotado que cambiar.");
  EXPECT_EQ(Valor("select count(*) from INT_ANOTACION_CUSTODIA where anotacion=3"), "1");
  // Back with its depositant, the line goes and its amount is released.
  ASSERT_EQ(Errores(Ejecute("custodia", "update INT_ANOTACION set nem_dep='ALDEB', nem_suc='ALDEB' where anotacion=3")),
            "");
  EXPECT_EQ(Llame(BajaLinea3()), "0");
  EXPECT_EQ(Valor("select count(*) from INT_ANOTACION_CUSTODIA where anotacion=3"), "0");
  EXPECT_EQ(Valor("select facial_anotado from INT_CUSTODIA where operacion='202600001201'"), "0.00");
}

}  // namespace prueba_disponible_internacional_cpp
