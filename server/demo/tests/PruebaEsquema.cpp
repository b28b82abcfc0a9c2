// The schema scripts against the tables and columns the programs name, and against themselves.
#include <gtest/gtest.h>

#include <set>
#include <sstream>

#include "LectorGuiones.h"

namespace prueba_esquema_cpp {

using guiones::Guion;
using guiones::Tabla;

// Built from CARPETA_SERVIDOR, which must be something std::string can be constructed from. It is
// initialized before any test body runs, and Esquemas() reads it only when first called, so the
// path is complete by the time the folder is opened.
const std::string kEsquemas = std::string(CARPETA_SERVIDOR) + "/schema";

// The scripts are read from disk once, on the first call, and kept in a function-local static that
// every later caller shares. Callers get a const reference, so no test can change what another one
// sees, and references or pointers into the list stay valid for the whole run.
const std::vector<Guion>& Esquemas() {
  static const std::vector<Guion> esquemas = guiones::LeaCarpeta(kEsquemas);
  return esquemas;
}

// Index over the same parsed scripts, keyed by "base..TABLA", the form every lookup here uses, as
// in "marbo..CECUENTA". Keys are compared as exact strings, so upper and lower case matter. Asking
// for the catalogue first is fine: its initializer calls Esquemas(), which loads the scripts if
// nobody has done so yet.
const std::map<std::string, Tabla>& CatalogoEsquemas() {
  static const std::map<std::string, Tabla> catalogo = guiones::Catalogo(Esquemas());
  return catalogo;
}

// Splits on any run of whitespace, so doubled blanks or blanks at either end never yield an empty
// word, and an empty text yields an empty list. This lets the tables below keep their column lists
// as plain text wrapped over several literals.
std::vector<std::string> Palabras(const std::string& texto) {
  std::istringstream entrada(texto);
  std::vector<std::string> palabras;
  for (std::string p; entrada >> p;) palabras.push_back(p);
  return palabras;
}

// Tables and views the screens read or write, with the columns they name. With enOrden the
// columns must also stand in this order, because a screen sends or reads them by position.
struct Esperada {
  // Database name, the part before the two dots of the catalogue key. It also lets the same table
  // name stand in several databases: CEMISORE is expected in both marbo and custodia, and each
  // entry is checked against its own copy.
  const char* base;
  // In kEsperadas this is the complete table or view name; in kHistoricas it is only a prefix, to
  // which the test appends the month before looking it up.
  const char* tabla;
  // Column names separated by blanks. The list is a minimum: a column the script has and the list
  // omits raises no failure. When the text is wrapped, each piece except the last must end in a
  // blank, because adjacent literals are glued together: "residente" followed directly by
  // "extranjero" would become the single word "residenteextranjero" and be reported missing.
  const char* columnas;
  // Entries that leave this out get false, so their columns may stand anywhere in the table and
  // the order of the list means nothing. Setting it to true makes the order of the words part of
  // the check.
  bool enOrden = false;
};

// To cover a new table or column a program starts to use, add it here; the test walks the whole
// array, so nothing else has to change. Names must be written in the same case as in the scripts,
// which is why some entries are in capitals or mixed case. Before reordering the words of an entry
// marked true, check the screen that depends on that order, since the list is what records it.
const Esperada kEsperadas[] = {
    {"seguridad", "SEUSUARI", "cod_usu nemo_emp nemo_suc nom_usu cla_usu fec_exp est_usu ind_imp ult_ing ind_age"},
    {"seguridad", "SEMPRESA", "nemo_emp nemo_suc ter_aut tip_emp est_emp"},
    {"seguridad", "SEUSUAGE", "cod_usu cod_age"},
    {"seguridad", "SEUSSIPE", "cod_usu nemo_sis nemo_per"},
    {"seguridad", "SESISTEM", "nemo_sis est_sis nom_exe num_ver fec_mod bytes"},
    {"seguridad", "SEPERFIL", "nemo_per est_per"},
    {"seguridad", "SECLAHIS", "cod_usu cla_usu fec_mod"},
    {"seguridad", "SEPERPRO", "nom_pro nemo_per"},

    {"marbo", "CEBANCAN", "nem_ban des_ban"},
    {"marbo", "CEPAISES", "cod_pai nom_pai"},
    {"marbo", "CEMONEDA", "cod_mon des_mon codigo_internacional"},
    {"marbo", "CEMISORE", "nem_emi nom_emi estado"},
    {"marbo", "CEINSTRU", "nem_ins nom_ins mon_ins estado ind_cap ind_tit ind_pre ind_fec for_puja"},
    {"marbo", "CEINSVAL", "nem_emi nem_ins estado gen_tit cod_ori"},
    {"marbo", "CEMULT", "nem_emi nem_ins multiplos"},
    {"marbo", "CEINSFLU", "nem_emi nem_ins perio"},
    {"marbo", "CEMISION",
     "cod_emi nem_emi nem_ins num_isi fec_emi fec_ven est_emi tip_est num_tit tas_nom negociable mon_con"},
    {"marbo", "CECUENTA",
     "nem_dep nem_suc cod_cta cod_sub cuenta num_acc tip_per num_ced des_cta des_suc estado cta_exe residente "
     "extranjero"},
    {"marbo", "CEDEPOSI", "nem_dep nem_suc nom_dep nom_suc tip_dep entidad estado"},
    {"marbo", "vwCEDEPOSI", "nem_dep nom_dep"},
    {"marbo", "CACCIONI",
     "tip_per num_ced representante num_acc nom_acc dir_acc apa_pos tel_hab tel_ofi1 tel_ofi2 num_fax1 num_fax2 "
     "dir_int cod_pai apellido1 apellido2 nombres estado fecha_ingreso exento oficio_exento fecha_ven_oficio "
     "fecha_nacimiento timestamp",
     true},
    {"marbo", "CACCIEMI", "num_acc nem_emi pago_dividendos cuenta banco"},
    {"marbo", "CUENTAS_EMISORES_EXENTOS", "nem_dep nem_suc cod_cta cod_sub nem_emi cod_mon"},
    {"marbo", "AJUSTES_CUENTAS",
     "nem_dep nem_suc cuenta tip_per num_ced descripcion residente extranjero estadoLeg estadoVQ detalleLeg "
     "detalleVQ ultima fechaReg"},
    {"marbo", "CECUSTOD", "nem_cus des_cus sub_cus des_sub ind_cus estado pig_bol pig_dep ope_sal"},
    {"marbo", "CETASTIP", "nem_tas des_tas"},
    {"marbo", "CETASAS", "nem_tas fec_inc por_tas"},
    {"marbo", "CELUCUST", "nem_lug nom_lug"},
    {"marbo", "CEMOTIDE", "nem_dev des_dev origen"},
    {"marbo", "CEBASCAL", "cod_cal des_cal base_dia base_ano"},
    {"marbo", "CECONPRO", "fec_par nem_pro"},
    {"marbo", "CEOPENDI",
     "num_ope fec_ope ind_mer nem_emi nem_ins nem_ava tas_fac precio perio fec_ven fec_int fec_pla val_fa sal_pen "
     "pue_com suc_com pue_ven suc_ven mon_liq cus_sal sub_sal gar_rec dia_rec ind_paq des_tit ind_flu ind_amo "
     "est_ope ind_fue ope_ant nem_lug fec_emi timestamp",
     true},
    {"marbo", "CEOPEDEN", "num_ope con_ope can_tit val_fa tit_dig ind_exe ind_exi cus_ent sub_ent cod_cta cod_sub"},
    {"marbo", "CETITULO",
     "num_ope con_ope num_tit num_cup num_amo conse val_fa fec_ven ind_exi ind_ext ind_imp est_tit num_lot num_ent "
     "con_dev timestamp"},
    {"marbo", "CEDETITU", "num_ope fec_pri por_pre pue_ven suc_ven nem_emi pue_com des_tit nem_ins ind_dev"},
    {"marbo", "CEOBSEDE", "num_ope nem_dev observa"},
    {"marbo", "CEMADETA",
     "num_ope fec_ope num_tit conse num_cup num_amo cod_cta cod_sub val_fa fec_ven fec_inc nem_cus sub_cus ind_blo "
     "ind_gar usu_mar usu_sal timestamp"},
    {"marbo", "CEMAENCA",
     "num_ope fec_ope nem_dep nem_suc pue_com suc_com nem_emi nem_ins num_isi tas_fac precio ind_tas perio cod_mon "
     "man_val ind_mac ind_ind ind_fun ind_fec ind_bol usu_uso"},
    {"marbo", "CEDETTRA", "num_ope fec_ope num_tit conse num_cup num_amo cus_sal sub_sal ind_neg cod_cta cod_sub"},
    {"marbo", "CEHISENC",
     "con_mov fec_mov tip_mov ind_esp num_ope fec_ope nem_dep nem_suc num_tit num_cup num_amo conse cod_cta cod_sub "
     "nem_cus sub_cus val_fa id_mot usuario"},

    {"custodia", "GEN_TIPO_PERSONA",
     "tipo descripcion formato tipo_persona nacionalidad usable largo_minimo largo_maximo", true},
    {"custodia", "INTER_DESCRIPTORES", "DescriptorEnum Category DescriptorId Description"},
    {"custodia", "INT_PARAMETRO", "llave cod_custodio num_cuenta maximo_regional pais_trabajo"},
    {"custodia", "INT_CUSTODIO", "cod_custodio nom_custodio estado"},
    {"custodia", "INT_CUENTA_CUSTODIO", "cod_custodio num_cuenta nom_cuenta estado depositante"},
    {"custodia", "INT_CONTRAPARTE", "contraparte nombre"},
    {"custodia", "INT_BANCO_INTERNACIONAL", "cod_pai cod_banco localizacion branch_code nom_banco"},
    {"custodia", "INT_CUENTA_CORR_INT", "cod_pai cod_banco localizacion branch_code num_cuenta titular"},
    {"custodia", "INT_BENEFICIARIO", "cod_pai cod_banco localizacion branch_code num_cuenta cod_beneficiario nombre"},
    {"custodia", "INT_CUENTA_CORR_LOC", "nem_dep nem_suc nem_ban num_cuenta_local"},
    {"custodia", "INT_TIPO_INSTRUCCION", "cod_custodio cod_instruccion descripcion tipo explicacion"},
    {"custodia", "INT_TIPO_ANOTACION", "tipo_anotacion descripcion"},
    {"custodia", "INT_RELACION_TIPO_DEPOSITANTE", "tipo_anotacion descripcion nem_dep nem_suc"},
    {"custodia", "INT_INSTRUCCION",
     "instruccion fecha cod_custodio num_cuenta contraparte cod_mon cod_instruccion tiempo_proceso instr_custodio "
     "valor_negociado tarifa_cli fecha_est_cierre asiento incluido autorizado procesado anulado estado comentario "
     "impresa"},
    {"custodia", "INT_TRANS_EFECTIVO",
     "instruccion nem_dep nem_suc cod_mon_com cod_mon_ven nem_ban num_cuenta_local cod_pai cod_banco localizacion "
     "branch_code num_cuenta_banco cod_beneficiario tipo_tran"},
    {"custodia", "INT_TRANS_VALORES",
     "instruccion facial precio fecha_negociacion fungible sfa envio_garantizado prioritario cod_cta cod_sub"},
    {"custodia", "INT_INTERNAS_VENTAS", "instruccion nem_dep nem_suc operacion nem_emi nem_ins cod_emi"},
    {"custodia", "INT_INTERNAS_COMPRAS", "instruccion nem_dep nem_suc operacion nem_emi nem_ins cod_emi"},
    {"custodia", "INT_DETALLE_COMPRAS", "instruccion nem_dep nem_suc cod_cta cod_sub facial operacion"},
    {"custodia", "INT_DETALLE_VENTAS", "instruccion nem_dep nem_suc cod_cta cod_sub facial operacion"},
    {"custodia", "INT_INSTRUCCION_ENVIADA", "cod_custodio instr_custodio tiquete"},
    {"custodia", "INT_DETALLE_COMPRAS_TMP", "llave operacion cuenta subcuenta saldo monto"},
    {"custodia", "INT_INSTRUCCION_TMP", "instruccion usuario accion llave tiquete"},
    {"custodia", "INT_INST_CLEARSTREAM",
     "TIPO CUENTA CONTRAPARTE FECHA_CIERRE FECHA_NEGOCIACION ISIN NOMINAL NEGOCIADO ESTATUS", true},
    {"custodia", "INT_CUSTODIA",
     "nem_dep nem_suc cod_cta cod_sub cod_custodio num_cuenta nem_emi nem_ins cod_emi asiento operacion "
     "fecha_ingreso facial costo facial_liquidado facial_proceso facial_anotado timestamp"},
    {"custodia", "INT_ANOTACION",
     "anotacion tipo_anotacion fecha dep_anota suc_anota nem_dep nem_suc comentario estado timestamp", true},
    {"custodia", "INT_ANOTACION_CUSTODIA",
     "anotacion operacion cod_custodio num_cuenta nem_emi nem_ins cod_emi cod_cta cod_sub monto devuelto agregado "
     "timestamp",
     true},
    {"custodia", "INT_MOVIMIENTO_ANOTACION", "mov_anotacion tipo_movimiento comentario fecha timestamp", true},
    {"custodia", "INT_LOTE",
     "nem_dep nem_suc cod_custodio lote fecha estado_lot cod_mon_ori cod_mon_con ultimo_asignado monto timestamp",
     true},
    {"custodia", "INT_LOTE_VALOR",
     "nem_dep nem_suc lote cod_cta cod_sub consecutivo nem_emi nem_ins nem_tas fecha_pago fecha_vencim "
     "fecha_amortizacion proximo_pago periodicidad perio_amor tasa num_pagos denominacion minimo monto_original "
     "monto_convertido tipo_cambio tip_cal timestamp",
     true},
    {"custodia", "INT_TMP_TITULO", "lote consecutivo num_titulo fecha_vencim monto timestamp"},
    {"custodia", "INT_TMP_CUPON", "lote consecutivo num_titulo num_cupon fecha_inicio fecha_vencim monto timestamp"},
    {"custodia", "INT_TITULO",
     "lote consecutivo nem_dep nem_suc cod_cta cod_sub operacion fecha_vencim monto monto_liquidado monto_proceso "
     "monto_anotado"},
    {"custodia", "INT_TRASPASO_DIRECTO",
     "traspaso fecha_inclusion fecha_anulacion fecha_recibo dep_ent suc_ent dep_rec suc_rec estado origen "
     "usuario_incluye usuario_anula usuario_recibe comentario bolsa timestamp IdMotivo",
     true},
    {"custodia", "INT_DETALLE_TRASPASO_INT",
     "traspaso operacion cod_custodio num_cuenta nem_emi nem_ins cod_emi cod_cta cod_sub facial timestamp", true},
    {"custodia", "INT_DETALLE_TRASPASO_REG", "traspaso operacion titulo cod_cta cod_sub facial timestamp", true},
    {"custodia", "INT_DETALLE_RECIBO_INT", "traspaso operacion facial asignado"},
    {"custodia", "INT_CLIENTE_RECIBO_INT", "traspaso operacion cuenta subcuenta facial timestamp", true},
    {"custodia", "INT_DETALLE_RECIBO_REG",
     "traspaso operacion tasa nem_tas periodicidad fecha_vencim fecha_pago nem_emi nem_ins cod_custodio"},
    {"custodia", "INT_TITULO_RECIBO_REG", "traspaso operacion titulo facial asignado"},
    {"custodia", "INT_CLIENTE_RECIBO_REG", "traspaso operacion titulo cuenta subcuenta facial timestamp", true},
    {"custodia", "INT_DISTRIBUCION_COMPRA",
     "venta con_ope titulos denominacion cod_cta cod_sub custodia subcustodia existe exento dep_rec suc_rec vendido "
     "cuenta_anterior estado"},
    {"custodia", "INT_MINIMO_INSTRUMENTO", "nem_emi nem_ins minimo"},
    {"custodia", "INT_COMPRA_FUERA_HORARIO", "venta"},
    {"custodia", "INT_OPERACION_VENTA",
     "venta fecha_venta fecha_pacto fecha_cumplimiento fecha_pago fecha_vencim nem_dep nem_suc pue_com suc_com "
     "nem_emi nem_ins cod_emi tasa periodicidad facial asignado facial_negociado precio recompra estado origen "
     "tipo_operacion aceptado timestamp",
     true},
    {"custodia", "INT_OFERTA_VENTA_TMP",
     "llave operacion cod_cta cod_sub cantidad facial num_ofe venta custodia subcustodia"},
    {"custodia", "INT_DENOMINACIONES_TMP",
     "llave operacion cantidad facial linea cod_cta cod_sub custodia subcustodia exento existe pue_com suc_com vendido "
     "anterior est_asi"},
    {"custodia", "INT_OFERTA_COMPRA", "operacion num_ofe cod_cta cod_sub custodia subcustodia comprometido"},
    {"custodia", "INT_RELACION_OFERTA", "operacion cod_cta cod_sub cantidad facial num_ofe venta custodia subcustodia"},
    {"custodia", "INT_FACTURA_PERIODO", "desde hasta"},
    {"custodia", "AES_ASAMBLEA_ACCIONISTA", "asamblea emisor"},
    {"custodia", "AES_SUCESO_FINANCIERO",
     "asamblea suceso tipo_suceso estado origen fecha_registro fecha_ejecucion fecha_corte_suceso nota"},
    {"custodia", "AES_SUCESO_BENEFICIARIO",
     "asamblea suceso num_acc nem_dep nem_suc cod_cta cod_sub cod_custodio num_cuenta instrumento emision "
     "cantidad_ceb cantidad_cfb aumento_ceb aumento_cfb monto_div_ceb monto_div_cfb monto_isr_ceb monto_isr_cfb "
     "fraccion monto_fraccion pago_dividendos timestamp",
     true},
    {"custodia", "CORREOSREPORTOCUENTA", "Entidad Correo"},
    {"custodia", "ISINSALDOREPORTOENCUENTA", "IdSaldo IdReporto"},
    {"custodia", "vwSaldoReportosCuenta", "SaldoDisponible SaldoSobreGiro Id FechaSaldo"},
    {"custodia", "vwInformation_warranty", "Cuenta NumeroContratoHoy Posicion"},
    // read without a database name, from the working database
    {"custodia", "MEMISION", "nemo_emi nemo_ins serie est_emi ind_pre"},
    {"custodia", "CEMISORE", "nem_emi"},
    {"custodia", "CEDEPOSI", "nem_dep nem_suc"},

    {"bursatil", "GEBITACO", "sistema cod_pro fecha hora nemo_emp usuario datos", true},
    {"bursatil", "GEMONEDA", "cod_mone des_mone"},
    {"bursatil", "FACTMULT", "factor cod_mon cod_liq"},
    {"bursatil", "GETIPCAM", "venta fecha cod_mone"},
    {"bursatil", "GEEMISOR", "nemo_emi"},
    {"bursatil", "GEINSTRU", "nemo_ins ind_tit_cup for_puja fechas cod_mone"},
    {"bursatil", "GEPUESTO", "nemo_pue nom_pue"},
    {"bursatil", "MSGAROPE",
     "num_ope cons nemo_pue nemo_sucur pue_com sucur_com nemo_ins nemo_emi serie num_isi cod_mone mone_liq perio "
     "for_pago fec_ope fec_pla fec_ven fec_int fec_pro tasa_facial val_fa nemo_aval rend_reco rend_ofre ope_ant "
     "dias_ven dias_acu dias_acu_inicial dias_pro dias_reco val_tran num_ope_pla monto_ope por_gar garan_min "
     "garan_mar precio_limp valor_garantia_actualizado valor_garantia_requerido valor_transado_actualizado "
     "por_descubierto monto_fal"},
    {"bursatil", "RECONMON", "num_ope nemo_pue monto_liq_hoy monto_cob_hoy monto_dia1"},
    {"bursatil", "TRASAPOR", "fecha nem_emi nem_ins serie facial transado estado observacion num_ope cod_custodio cons"},
    {"bursatil", "vista_APORTES",
     "Consecutivo TipoAporte Isin FechaMovimiento MontoGarantia NumeroContratoNegociacion Puesto Sucursal"},
    {"bursatil", "vista_APORTES_EXTRAORDINARIOS",
     "ContratoNegociacionHoy Consecutivo FechaPlazo FechaAporte Custodio Facial Estado Emisor Instrumento Serie "
     "Isin Cuenta OperacionOrigen OperacionEntrada OperacionSalida TipoTitulo RegistradoPor AutorizadoPor "
     "TraspasoIngreso TraspasoEgreso REGISTRO Confirmacion Devolucion CuentaValor",
     true},

    {"estandar", "MEMISION", "nemo_emi nemo_ins serie est_emi ind_pre"},
    {"estandar", "vista_EMISION",
     "num_isi tasa nemo_emi nemo_ins serie fec_ven fec_int fec_pag moneda premio perio multiplos cenac"},
    {"estandar", "VEPREMER", "nemo_emi nemo_ins serie fec_vec"},
    {"estandar", "MEPREOPE",
     "num_ope fec_ope fec_pla nemo_emi nemo_ins serie pue_com sucur_com nemo_pue nemo_sucur ing_bol pre_hoy pre_pla "
     "val_tran_pla rendimiento por_gar dias num_ope_pla age_com age_pue"},
    {"estandar", "MEREPOPE", "num_ope"},
    {"estandar", "MEPUESTO", "nemo_pue nemo_sucur"},
    {"estandar", "MEPRENOT", "num_ope fec_ope num_not fec_not fec_apl nemo_pue monto cod_mone ind_cred_deb observacion"},
    {"estandar", "MEPRECLI", "num_ope fec_ope tip_par cod_cli monto"},
    {"estandar", "MEPREPAG", "num_ope fec_ope tip_pag num_doc monto fec_pag descripcion"},

    {"liquid", "LIRETREC",
     "nemo_pue nemo_suc nemo_sis num_ope fec_liq fec_ope dias_reco val_tran rend_reco imp_bru pre_imp_bru num_nota"},
    {"liquid", "LIRETREC_HIS",
     "nemo_pue nemo_suc nemo_sis num_ope fec_liq fec_ope dias_reco val_tran rend_reco imp_bru pre_imp_bru num_nota"},
    {"liquid", "LIDENOTA", "consec num_ope fec_ope cod_mot monto consec_nota"},
    {"liquid", "LINOTAS", "num_nota fec_nota ind_deb_cre cod_mone nemo_pue consec_nota observa ind_imp"},
    {"liquid", "LIMOTINO", "cod_mot des_mot"},

    {"marbohis", "CEOPEDENHIS",
     "num_ope fec_ope fec_asi est_asi con_ope nem_dep nem_suc pue_com suc_com can_tit val_fa cod_cta cod_sub cus_ent "
     "sub_ent"},
};

// The monthly history: the three months before today (14 December 2026) and the current one.
const char* const kMesesHistoricos[] = {"2609", "2610", "2611", "2612"};

// Each entry stands for one table per month: CEME becomes historico..CEME2609, CEME2610 and so on,
// which gives 4 tables times 4 months, or 16 lookups. All months must offer the same columns, so a
// column added to this list has to exist in every monthly copy in the script. No entry asks for an
// order, and the test passes false for it in any case.
const Esperada kHistoricas[] = {
    {"historico", "CEME",
     "num_ope fec_ope nem_dep nem_suc nem_emi nem_ins nem_ava tas_fac precio perio ind_fluc ind_amo por_pre fec_int "
     "can_amo fec_pri fec_emi man_val"},
    {"historico", "CEMD",
     "num_ope fec_ope num_tit num_cup num_amo conse val_fa fec_ven cod_cta cod_sub nem_cus sub_cus nem_lug fec_inc "
     "est_tit num_isi ind_exi ind_exe dia_ven"},
    {"historico", "CMOE",
     "con_mov fec_mov tip_mov ind_esp num_ope fec_ope nem_dep nem_suc nem_emi nem_ins tas_fac nem_ava precio perio"},
    {"historico", "CMOD",
     "con_mov fec_mov tip_mov ind_esp num_ope fec_ope num_tit num_amo num_cup conse fec_ven val_fa nem_cus sub_cus "
     "cod_cta cod_sub fec_inc nom_ope num_isi"},
};

// Looks the table up in the catalogue and then searches for the listed columns one by one. It is a
// separate void function on purpose of its ASSERT lines: a fatal failure returns from this
// function only, so the calling loop goes on and a single run reports problems in several tables.
// Within one table, the first missing column ends the check, and columns listed after it are not
// looked at until that one is found.
void CompruebeTabla(const std::string& base, const std::string& nombre, const std::string& columnas,
                    bool enOrden) {
  // Adds the full table name to every failure raised until the function returns; the messages
  // below name only the column, which would be useless among so many tables.
  SCOPED_TRACE(base + ".." + nombre);
  const auto encontrada = CatalogoEsquemas().find(base + ".." + nombre);
  // Must stay fatal: the next line dereferences the iterator, which is not allowed when the lookup
  // returned end().
  ASSERT_NE(encontrada, CatalogoEsquemas().end()) << "missing from the schema scripts";
  const Tabla& tabla = encontrada->second;
  size_t anterior = 0;
  for (const std::string& columna : Palabras(columnas)) {
    // Position of the first column with exactly this name. If the loop runs off the end, posicion
    // equals the number of columns, and that is the value the ASSERT_LT below recognizes as
    // missing.
    size_t posicion = 0;
    while (posicion < tabla.columnas.size() && tabla.columnas[posicion].nombre != columna) ++posicion;
    ASSERT_LT(posicion, tabla.columnas.size()) << "column " << columna << " missing";
    // Compares each column with the one listed just before it, so it is relative order that
    // counts. For GEBITACO, if the script placed sistema, fecha, cod_pro, hora at 0, 1, 2, 3, the
    // listed order sistema, cod_pro, fecha, hora gives positions 0, 2, 1, 3: fecha fails because 1
    // is less than 2, and hora passes because 3 is not less than 1. The failure is not fatal, so
    // the remaining columns are still checked.
    if (enOrden) {
      EXPECT_GE(posicion, anterior) << "column " << columna << " out of order";
    }
    // Starts at 0 so that the first listed column passes wherever it stands, and moves on even
    // after an order failure, so one displaced column does not make all those after it fail too.
    anterior = posicion;
  }
}

// Each entry is checked independently; a missing table or column in one does not keep the
// following ones from being checked.
TEST(Esquema, HoldsEveryTableAndViewTheProgramsNameWithItsColumns) {
  for (const Esperada& esperada : kEsperadas)
    CompruebeTabla(esperada.base, esperada.tabla, esperada.columnas, esperada.enOrden);
}

// Covers every pairing of month and prefix. When the months held by the schema script move on,
// kMesesHistoricos has to move with them, and so do the joins in kUniones that name tables of a
// fixed month.
TEST(Esquema, HoldsTheMonthlyHistoryOfTheLastThreeMonthsAndTheCurrentOne) {
  for (const char* mes : kMesesHistoricos)
    for (const Esperada& esperada : kHistoricas)
      CompruebeTabla(esperada.base, std::string(esperada.tabla) + mes, esperada.columnas, false);
}

// Ties four things together for each script: its first line, its file name, the base it declares
// and the base of its tables. For marbo that means the file marbo.sql, beginning with exactly "use
// marbo", and holding only tables whose base is marbo. All these checks are non-fatal, so every
// script gets examined.
TEST(Esquema, HasOneScriptPerDatabaseStartingWithItsUse) {
  const std::set<std::string> bases = {"seguridad", "marbo",  "custodia", "bursatil",
                                       "estandar",  "liquid", "historico", "marbohis"};
  // Collects the bases actually found, for the comparison after the loop. As a set it counts two
  // scripts of the same base once; a second one under a different file name is caught by the file
  // name check instead.
  std::set<std::string> vistas;
  for (const Guion& guion : Esquemas()) {
    SCOPED_TRACE(guion.archivo);
    EXPECT_EQ(guion.primeraLinea, "use " + guion.base);
    EXPECT_EQ(guion.archivo, guion.base + ".sql");
    vistas.insert(guion.base);
    for (const Tabla& tabla : guion.tablas) EXPECT_EQ(tabla.base, guion.base) << tabla.nombre;
  }
  // Equality works in both directions: a database without a script fails, and so does a script for
  // a database not in the list. Adding a database to the schema folder therefore means adding its
  // name to bases as well.
  EXPECT_EQ(vistas, bases);
}

// Goes through the whole catalogue, not only the tables the programs name, so a new table is
// covered as soon as its script is in the folder.
TEST(Esquema, TablesHaveDistinctColumnsKnownTypesAndKeysOfTheirOwnColumns) {
  // The closed list of column types the scripts may use, compared in exact lower case. A script
  // that brings in another type fails here until the type is added.
  const std::set<std::string> tipos = {"char", "varchar", "numeric", "money", "datetime", "int",
                                       "smallint", "tinyint", "bit", "float", "text", "timestamp"};
  for (const auto& [nombre, tabla] : CatalogoEsquemas()) {
    SCOPED_TRACE(nombre);
    std::set<std::string> vistas;
    for (const guiones::Columna& columna : tabla.columnas) {
      // insert() reports false in second when the name is already in the set, so the repeated
      // occurrence is the one that fails. The set is created anew for each table; the same column
      // name in two tables is no conflict.
      EXPECT_TRUE(vistas.insert(columna.nombre).second) << "column " << columna.nombre << " twice";
      // Views are held only to distinct column names. The type and length checks that follow apply
      // to tables, so this must come after the duplicate check and before them.
      if (tabla.esVista) continue;
      EXPECT_TRUE(tipos.count(columna.tipo)) << columna.nombre << " of type " << columna.tipo;
      // A character column must have a positive length. The check is limited to these two types
      // because others, such as int or datetime, are declared without one.
      if (columna.tipo == "char" || columna.tipo == "varchar") {
        EXPECT_GT(columna.largo, 0) << columna.nombre;
      }
      // Precision must be strictly greater than scale, leaving at least one digit before the
      // decimal point: numeric(12,2) passes since 12 > 2, while numeric(4,4) fails.
      if (columna.tipo == "numeric") {
        EXPECT_GT(columna.largo, columna.escala) << columna.nombre;
      }
    }
    // A table without a key has an empty list here and passes. For the others, each key column
    // must exist in the same table and be declared as not accepting null, which a primary key
    // demands.
    for (const std::string& llave : tabla.llave) {
      const guiones::Columna* columna = tabla.Busque(llave);
      // Fatal because columna is dereferenced right after. Here the ASSERT stands in the test body
      // itself, so it ends the whole test and the tables later in the catalogue stay unchecked in
      // that run.
      ASSERT_NE(columna, nullptr) << "key column " << llave << " is not a column";
      EXPECT_FALSE(columna->nula) << "key column " << llave << " accepts null";
    }
  }
}

// Joins the screens send with columns named without a table prefix: each such column must
// belong to exactly one of the joined tables, or the server refuses the statement as ambiguous.
struct Union {
  // Full catalogue keys, unlike Esperada, which keeps base and table apart, because a join may mix
  // databases. Naming a table twice would count each of its columns twice.
  const char* tablas;  // base..TABLA separated by blanks
  const char* columnasSinPrefijo;
};

// List only columns the statement writes without a prefix. In the join of CMOE2611 and CMOD2611,
// nem_dep belongs to CMOE alone and may appear here; fec_ope is expected in both tables, so it
// would count 2 and has to be prefixed in the statement. The entries also guard later schema
// changes: giving MEPREOPE a column called monto would break the securities loan join, where monto
// now comes from MEPRECLI.
const Union kUniones[] = {
    // login: the user with its company
    {"seguridad..SEUSUARI seguridad..SEMPRESA", "cod_usu cla_usu fec_exp est_usu ind_imp ult_ing ind_age tip_emp"},
    // guarantee custody of a transfer's titles
    {"marbo..CEDETTRA marbo..CECUSTOD", "pig_bol pig_dep ind_neg"},
    // pending-sale origin
    {"marbo..CEINSVAL marbo..CEOPENDI", "cod_ori"},
    // denominations of operations from other sources
    {"marbo..CEOPEDEN marbo..CEOPENDI", "est_ope ind_fue"},
    // guarantee screen, current and earlier
    {"bursatil..MSGAROPE bursatil..GEMONEDA bursatil..FACTMULT custodia..vwInformation_warranty "
     "estandar..vista_EMISION",
     "des_mone valor_garantia_actualizado valor_garantia_requerido valor_transado_actualizado"},
    {"bursatil..MSGAROPE bursatil..GEMONEDA bursatil..FACTMULT", "garan_min garan_mar des_mone"},
    // settlement and adjustment of guarantees
    {"bursatil..MSGAROPE bursatil..RECONMON estandar..VEPREMER marbo..vwCEDEPOSI",
     "monto_liq_hoy monto_cob_hoy monto_ope valor_transado_actualizado monto_dia1 garan_mar"},
    // titles held in international custody
    {"custodia..INT_TITULO marbo..CECUENTA custodia..INT_LOTE_VALOR custodia..INT_LOTE", "monto_anotado"},
    // clients of a securities loan
    {"estandar..MEPREOPE estandar..MEPRECLI marbo..CECUENTA", "cod_cli des_cta monto"},
    // monthly history: header and titles of an operation, with the instrument or the custody
    {"historico..CEME2611 historico..CEMD2611 marbo..CEINSTRU",
     "nem_emi nem_ava tas_fac precio perio ind_fluc ind_amo por_pre fec_int can_amo fec_pri mon_ins man_val "
     "for_puja fec_emi nem_dep nem_suc"},
    {"historico..CEME2611 historico..CEMD2611 marbo..CECUSTOD",
     "val_fa fec_ven cod_cta cod_sub nem_lug pig_bol pig_dep dia_ven ope_sal fec_inc est_tit num_isi nem_dep nem_suc "
     "nem_emi nem_ins"},
    {"historico..CMOE2611 historico..CMOD2611", "fec_ven val_fa cod_cta cod_sub fec_inc nom_ope num_isi nem_dep"},
};

TEST(Esquema, UnqualifiedColumnsOfTheScreensJoinsBelongToOneTable) {
  for (const Union& union_ : kUniones) {
    SCOPED_TRACE(union_.tablas);
    // Holds pointers into the catalogue, not copies. They remain valid because the catalogue is a
    // const static that is never modified after it is built.
    std::vector<const Tabla*> tablas;
    for (const std::string& nombre : Palabras(union_.tablas)) {
      const auto encontrada = CatalogoEsquemas().find(nombre);
      // Ends the whole test, not just this join, because it stands directly in the test body; the
      // joins after it are not examined in that run.
      ASSERT_NE(encontrada, CatalogoEsquemas().end()) << nombre;
      tablas.push_back(&encontrada->second);
    }
    for (const std::string& columna : Palabras(union_.columnasSinPrefijo)) {
      std::string duenos;
      // Counts owners instead of stopping at the first, since both wrong outcomes matter: 0 means
      // no joined table has the column, 2 or more means the name is ambiguous. The names gathered
      // in duenos go into the message, so an ambiguous column shows which tables share it and a
      // missing one shows an empty list.
      int cuantas = 0;
      for (const Tabla* tabla : tablas) {
        if (!tabla->Busque(columna)) continue;
        ++cuantas;
        duenos += " " + tabla->nombre;
      }
      EXPECT_EQ(cuantas, 1) << columna << " found in:" << duenos;
    }
  }
}

// Each view carries one source, vista.origen, written as a catalogue key and therefore including
// its database. The view's column names are looked up unchanged in that source, so a name the
// source lacks fails. A source that is not in the catalogue ends the test at once, as there would
// be nothing to search.
TEST(Esquema, ViewsSelectColumnsTheirTablesHave) {
  for (const auto& [nombre, vista] : CatalogoEsquemas()) {
    if (!vista.esVista) continue;
    SCOPED_TRACE(nombre);
    const auto origen = CatalogoEsquemas().find(vista.origen);
    ASSERT_NE(origen, CatalogoEsquemas().end()) << "no table " << vista.origen;
    for (const guiones::Columna& columna : vista.columnas)
      EXPECT_NE(origen->second.Busque(columna.nombre), nullptr) << columna.nombre;
  }
}

// The stored password form is a salted hash: the columns that keep it must hold one.
TEST(Esquema, PasswordColumnsHoldAHash) {
  // Both tables must keep cla_usu in the same form, so a change to the width or type in one script
  // has to be made in the other too.
  for (const char* tabla : {"seguridad..SEUSUARI", "seguridad..SECLAHIS"}) {
    // at() throws std::out_of_range if the table is not in the catalogue, instead of giving an
    // iterator to test. The pointer from Busque is checked on the next line before it is used.
    const guiones::Columna* columna = CatalogoEsquemas().at(tabla).Busque("cla_usu");
    ASSERT_NE(columna, nullptr) << tabla;
    // With char the server would pad shorter values with blanks up to the declared length, and the
    // text read back would no longer be exactly the text stored.
    EXPECT_EQ(columna->tipo, "varchar") << tabla;
    // A minimum, not an exact width: 128 or more passes, 127 fails. In a narrower column a long
    // value would be refused or cut, and a hash that has lost its end can no longer match.
    EXPECT_GE(columna->largo, 128) << tabla;
  }
}

}  // namespace prueba_esquema_cpp
