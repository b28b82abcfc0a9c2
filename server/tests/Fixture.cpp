/*
 * Gives a test its own database server in a temporary folder, filled with a known schema and rows,
 * with a few sample procedures and a clock stopped at a fixed instant. The first call in a test
 * program runs both scripts into a template folder; that call and the later ones copy the
 * template's files, which spares running the scripts again. The clock, the procedure registration
 * and the list of folders to delete are shared by the whole program, while the data belongs to one
 * fixture. Tests compare against exact values from these scripts, so a changed row can break them.
 */
#include "server/tests/Fixture.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "server/Funciones.h"

namespace pruebas_servidor {

using namespace servidor;

namespace fixture_cpp {

// Run before kDatos, in batches separated by go, and each use chooses the database for the batches
// behind it. marbo comes first because the view vwCuentas, made in custodia, reads
// marbo..CECUENTA. Tests lean on details here: nem_ban is not null and the primary key of
// CEBANCAN, which gives errors 515 and 2601; CETITULO has a timestamp column for the row version
// tests; val_fa stands in both CETITULO and CEOPENDI, which makes it ambiguous in a join.
const char* kEsquema = R"(use marbo
go
create table CEBANCAN (nem_ban char(5) not null, des_ban varchar(40) null, primary key (nem_ban))
create table CEPAISES (cod_pai char(3) not null, nom_pai varchar(40) null, primary key (cod_pai))
create table CEMISORE (nem_emi char(6) not null, nom_emi varchar(60) null, estado char(1) null, primary key (nem_emi))
create table CEINSTRU (nem_ins char(6) not null, nom_ins varchar(40) null, mon_ins char(2) null, estado char(1) null, primary key (nem_ins))
create table CEMISION (cod_emi char(12) not null, nem_emi char(6) null, nem_ins char(6) null, num_isi char(12) null,
  fec_emi datetime null, fec_ven datetime null, est_emi char(1) null, tas_nom numeric(9,4) null, primary key (cod_emi))
create table CEDEPOSI (nem_dep char(3) not null, nem_suc char(3) not null, nom_dep varchar(40) null, nom_suc varchar(40) null,
  tip_dep char(3) null, estado char(1) null, primary key (nem_dep, nem_suc))
create table CECUENTA (nem_dep char(3) not null, nem_suc char(3) not null, cod_cta char(3) not null, cod_sub char(3) not null,
  des_cta varchar(60) null, des_suc varchar(60) null, estado char(1) null, primary key (nem_dep, nem_suc, cod_cta, cod_sub))
create table CACCIONI (num_acc char(10) not null, nom_acc varchar(60) null, tip_per char(1) null, primary key (num_acc))
create table CACCIEMI (nem_emi char(6) not null, num_acc char(10) not null, primary key (nem_emi, num_acc))
create table CEOPENDI (num_ope char(12) not null, est_ope char(1) null, ind_fue char(1) null, nem_emi char(6) null,
  nem_ins char(6) null, val_fa money null, sal_pen numeric(18,2) null, fec_ope datetime null, primary key (num_ope))
create table CETITULO (num_ope char(12) not null, num_tit char(12) not null, num_cup char(12) not null, num_amo char(12) not null,
  conse char(3) not null, val_fa money null, ind_imp char(1) null, est_tit char(2) null, timestamp timestamp,
  primary key (num_ope, num_tit, conse))
create table CEDETITU (num_ope char(12) not null, des_tit varchar(40) null, ind_dev char(1) null, primary key (num_ope))
create table MONTOS (id int not null, monto numeric(18,2) null, tasa float null, activo bit null, primary key (id))
go
use custodia
go
create table INT_CUSTODIO (cod_custodio int not null, nom_custodio varchar(40) null, estado char(1) null, primary key (cod_custodio))
create table INT_CUENTA_CUSTODIO (cod_custodio int not null, num_cuenta char(10) not null, nom_cuenta varchar(40) null,
  estado char(1) null, depositante char(3) null, primary key (cod_custodio, num_cuenta))
create table INT_INSTRUCCION (instruccion int not null, cod_custodio int null, cod_instruccion char(2) null, instr_custodio char(10) null,
  estado char(1) null, impresa char(1) null default 'N', monto numeric(18,2) null, fecha datetime null, primary key (instruccion))
create table INT_TIPO_INSTRUCCION (cod_custodio int not null, cod_instruccion char(2) not null, descripcion varchar(40) null,
  primary key (cod_custodio, cod_instruccion))
create table INT_PARAMETRO (llave int not null, cod_custodio int null, num_cuenta char(10) null, primary key (llave))
create table INT_DETALLE_COMPRAS_TMP (llave int not null, operacion int not null, cuenta char(3) null, subcuenta char(3) null,
  monto numeric(18,2) not null, primary key (llave, operacion))
create table INT_INST_CLEARSTREAM (TIPO char(3) null, CUENTA char(10) null, FECHA_CIERRE datetime null, ISIN char(12) null,
  NOMINAL float null, NEGOCIADO float null)
create table INTER_DESCRIPTORES (Category int not null, DescriptorId varchar(10) not null, Description varchar(60) null,
  DescriptorEnum varchar(30) null, primary key (Category, DescriptorId))
go
create view vwCuentas as select nem_dep, cod_cta+cod_sub cuenta, des_cta from marbo..CECUENTA
go
use bursatil
go
create table GEBITACO (sistema char(5) null, cod_pro varchar(10) null, fecha datetime null, hora char(6) null,
  nemo_emp char(3) null, usuario varchar(10) null, datos text null)
go
use seguridad
go
create table SEUSUARI (cod_usu varchar(10) not null, nom_usu varchar(40) null, ult_ing datetime null, fec_exp datetime null,
  est_usu char(1) null, primary key (cod_usu))
create table SEUSSIPE (cod_usu varchar(10) not null, nemo_sis char(5) not null, nemo_per char(5) null, primary key (cod_usu, nemo_sis))
go
use marbohis
go
create table CEOPEDENHIS (num_ope char(12) not null, fec_asi datetime null, con_ope char(3) not null, can_tit int null,
  primary key (num_ope, con_ope))
go
use historico
go
create table CEME2203 (num_ope char(12) not null, fec_ope datetime null, nem_dep char(5) null, nem_ins char(6) null)
create table CEMD2203 (num_ope char(12) not null, fec_ope datetime null, num_tit char(12) not null, num_cup char(12) not null,
  num_amo char(12) not null, conse char(3) not null, val_fa numeric(18,3) null)
create table CMOE2203 (con_mov char(10) not null, fec_mov datetime not null, tip_mov char(3) not null, ind_esp char(1) not null,
  num_ope char(12) not null, nem_dep char(5) null)
create table CEME2110 (num_ope char(12) not null, fec_ope datetime not null, nem_dep char(5) null, nem_suc char(5) null,
  nem_ins char(6) null, nem_emi char(6) null, tas_fac numeric(9,4) null, perio int null)
create table CEMD2110 (num_ope char(12) not null, fec_ope datetime not null, num_tit char(12) not null, num_amo char(12) not null,
  num_cup char(12) not null, fec_ven datetime null, val_fa numeric(18,2) null, nem_cus char(5) null, sub_cus char(5) null,
  cod_cta char(3) null, cod_sub char(3) null, num_isi char(12) null, nem_lug char(5) null)
go
use estandar
go
use liquid
go
)";

// Counts and keys matter to the tests: CEBANCAN has 4 banks, INT_INSTRUCCION holds 5, 6 and 7 but
// not 99, and MONTOS uses ids 1 and 2. Account '003' has a null des_suc for the null tests. The
// CETITULO inserts list their columns to leave out timestamp, which the server fills. Instructions
// 5 and 6 leave out impresa and so take its default 'N'; 7 sends 'S'. Accents and the apostrophe
// in O'Brien exercise text handling.
const char* kDatos = R"(use marbo
go
insert into CEBANCAN (nem_ban, des_ban) values ('BCR', 'Banco de Costa Rica')
insert into CEBANCAN (nem_ban, des_ban) values ('BNCR', 'Banco Nacional')
insert into CEBANCAN (nem_ban, des_ban) values ('BAC', 'BAC San José')
insert into CEBANCAN (nem_ban, des_ban) values ('OBR', "O'Brien Bank")
insert into CEPAISES values ('CRI', 'costa Rica')
insert into CEPAISES values ('ARG', 'Argentina')
insert into CEPAISES values ('BRA', 'brasil')
insert into CEMISORE values ('BCCR', 'Banco Central', 'A')
insert into CEMISORE values ('G', 'Gobierno', 'A')
insert into CEMISORE values ('ICE', 'Instituto Costarricense de Electricidad', 'I')
insert into CEINSTRU values ('bem', 'Bono estabilización', '01', 'A')
insert into CEINSTRU values ('TP', 'Título propiedad', '01', 'A')
insert into CEINSTRU values ('TPS', 'TP dólares', '02', 'A')
insert into CEMISION values ('CRBCCR0B1234', 'BCCR', 'bem', 'CRBCCR0B1234', '20230115', '20250115', 'A', 7.5)
insert into CEMISION values ('CRG0000B5678', 'G', 'TP', 'CRG0000B5678', '20220301 10:30:00', '20240301', 'A', 8.25)
insert into CEDEPOSI values ('ABC', '001', 'Depositante ABC', 'Central', 'PTO', 'A')
insert into CEDEPOSI values ('ABC', '002', 'Depositante ABC', 'Heredia', 'PTO', 'A')
insert into CEDEPOSI values ('XYZ', '001', 'Puesto XYZ', 'Central', 'BAN', 'I')
insert into CECUENTA values ('ABC', '001', '001', '002', 'Cuenta uno', 'Sub dos', 'A')
insert into CECUENTA values ('ABC', '001', '003', '001', 'Cuenta tres', null, 'S')
insert into CECUENTA values ('XYZ', '001', '001', '001', 'Cuenta X', 'Sub X', 'P')
insert into CACCIONI values ('0000000001', 'Ana Mora', 'F')
insert into CACCIONI values ('0000000002', 'Luis Pérez', 'F')
insert into CACCIONI values ('0000000003', 'Empresa SA', 'J')
insert into CACCIEMI values ('BCCR', '0000000001')
insert into CACCIEMI values ('G', '0000000001')
insert into CACCIEMI values ('G', '0000000002')
insert into CEOPENDI values ('000000000123', 'P', 'B', 'BCCR', 'bem', 1000.00, 250.75, '20240105')
insert into CEOPENDI values ('000000000124', 'A', 'C', 'G', 'TP', 500.50, 0, '20240106')
insert into CETITULO (num_ope, num_tit, num_cup, num_amo, conse, val_fa, ind_imp, est_tit)
  values ('000000000123', '000000000001', '000000000000', '000000000000', '001', 100.00, '0', '01')
insert into CETITULO (num_ope, num_tit, num_cup, num_amo, conse, val_fa, ind_imp, est_tit)
  values ('000000000123', '000000000002', '000000000000', '000000000000', '002', 200.00, '0', '01')
insert into CETITULO (num_ope, num_tit, num_cup, num_amo, conse, val_fa, ind_imp, est_tit)
  values ('000000000124', '000000000003', '000000000001', '000000000000', '001', 50.25, '1', '02')
insert into CEDETITU values ('000000000123', 'Detalle 123', 'N')
insert into CEDETITU values ('000000000124', 'Detalle 124', 'N')
insert into MONTOS values (1, 10.005, 1.5, 1)
insert into MONTOS values (2, -0.5, 0.1, 0)
go
use custodia
go
insert into INT_CUSTODIO values (1, 'Clearstream', 'A')
insert into INT_CUSTODIO values (2, 'Euroclear', 'A')
insert into INT_CUSTODIO values (3, 'Inactivo', 'I')
insert into INT_CUENTA_CUSTODIO values (1, 'CL001', 'Cuenta Clear 1', 'A', 'ABC')
insert into INT_CUENTA_CUSTODIO values (1, 'CL002', 'Cuenta Clear 2', 'A', null)
insert into INT_CUENTA_CUSTODIO values (2, 'EU001', 'Cuenta Euro', 'A', 'XYZ')
insert into INT_INSTRUCCION (instruccion, cod_custodio, cod_instruccion, instr_custodio, estado, monto, fecha)
  values (5, 1, '1C', 'X1', 'A', 1000.50, '20240301')
insert into INT_INSTRUCCION (instruccion, cod_custodio, cod_instruccion, instr_custodio, estado, monto, fecha)
  values (6, 2, '31', null, 'P', 250.00, '20240302 08:15:00')
insert into INT_INSTRUCCION (instruccion, cod_custodio, cod_instruccion, instr_custodio, estado, impresa, monto, fecha)
  values (7, 1, '2A', 'X9', 'A', 'S', 0.10, '20240303')
insert into INT_TIPO_INSTRUCCION values (1, '1C', 'Compra')
insert into INT_TIPO_INSTRUCCION values (1, '2A', 'Venta')
insert into INT_PARAMETRO values (0, 1, 'CL001')
insert into INTER_DESCRIPTORES values (10, '1', 'Desc uno', 'ENUM_UNO')
insert into INTER_DESCRIPTORES values (22, 'A', 'Tipo A', 'TA')
insert into INTER_DESCRIPTORES values (22, 'B', 'Tipo B', 'TB')
go
use seguridad
go
insert into SEUSUARI values ('ANA', 'Ana Mora', null, '20240101', 'A')
insert into SEUSUARI values ('LUIS', 'Luis Solís', null, null, 'A')
insert into SEUSSIPE values ('ANA', 'VORTA', 'ADMIN')
insert into SEUSSIPE values ('ANA', 'SELKA', 'CONS')
go
use marbohis
go
insert into CEOPEDENHIS values ('000000000123', '20240105 10:00:00', '001', 5)
insert into CEOPEDENHIS values ('000000000123', '20240106 11:00:00', '002', 3)
insert into CEOPEDENHIS values ('000000000124', '20240103 09:00:00', '001', 7)
go
use historico
go
insert into CEME2203 values ('000000000123', '20220301', 'ABC', 'TP')
insert into CEMD2203 values ('000000000123', '20220301', '000000000002', '000000000000', '000000000000', '001', 100.004)
insert into CEMD2203 values ('000000000123', '20220301', '000000000001', '000000000000', '000000000000', '001', 200.003)
insert into CEMD2203 values ('000000000123', '20220301', '000000000001', '000000000005', '000000000000', '001', 3.5)
insert into CEME2110 values ('000000000501', '20211004', 'ABC', '001', 'TP', 'G', 8.25, 6)
insert into CEME2110 values ('000000000502', '20211005', 'ABC', '001', 'TP', 'G', 7.5, 3)
insert into CEMD2110 values ('000000000501', '20211004', '000000000001', '000000000000', '000000000000', '20240301', 50000.13,
  'QVD', 'QVD2', '001', '002', 'CRG0000B5678', 'DOREZ')
insert into CEMD2110 values ('000000000502', '20211005', '000000000001', '000000000000', '000000000000', '19000101', 10.5,
  'QVD', 'QVD2', '001', '002', 'CRG000099999', 'DOREZ')
insert into CMOE2203 values ('0000000001', '20220310', 'TRA', 'A', '000000000123', 'ABC')
insert into CMOE2203 values ('0000000001', '20220310', 'TRA', 'P', '000000000777', 'XYZ')
insert into CMOE2203 values ('0000000002', '20220311', 'TRA', 'A', '000000000123', 'ABC')
go
)";

// Registration takes a database name and no server, so it is done once per program and serves each
// fixture opened later. The flag makes repeated calls return at once.
void RegistreProcedimientosPrueba() {
  static bool hecho = false;
  if (hecho) return;
  hecho = true;
  RegistreProcedimiento("marbo", "sp_CUST_fecha_hora", {ParametroProc::Requerido("@estilo")}, [](ContextoProc& c) {
    // The argument may arrive as a number or as text; Entero gives its whole value, which is then
    // the style number for the date.
    const int estilo = static_cast<int>(c.Arg("@estilo").Entero());
    // One reading of the clock serves both columns, so date and time belong to the same instant.
    // With the fixture's clock, style 112 gives 20240305, and 108 gives 14:07:09.
    const FechaHora f = Ahora();
    c.Devuelva({"", ""}, {{FormateeFecha(f, estilo), FormateeFecha(f, 108)}});
  });
  // Inserts a detail row and reads it back. The key is (llave, operacion), so two calls in one
  // fixture that leave both out would collide on (9, 1); tests that call it more than once must
  // send different values.
  RegistreProcedimiento(
      "custodia", "sp_INT_AgregaDetalleCompra",
      {ParametroProc::Requerido("@cuenta"), ParametroProc::Requerido("@subcuenta"), ParametroProc::Requerido("@monto"),
       ParametroProc::Opcional("@llave"), ParametroProc::Opcional("@operacion", "1"), ParametroProc::Opcional("@llamada", "e")},
      [](ContextoProc& c) {
        // True both when the caller leaves @llave out and when it sends null. It must happen
        // before the insert, because llave is part of the primary key and takes no null; the new
        // value is what the two statements below see as @llave.
        if (c.Arg("@llave").EsNulo()) c.FijeVariable("@llave", Valor::DeEntero(9));
        // A false result means that the insert failed. Returning here keeps the procedure from
        // answering with a row after the error, for example one already stored under the same key.
        if (!c.Ejecute("insert into INT_DETALLE_COMPRAS_TMP (llave, operacion, cuenta, subcuenta, monto) "
                       "values (@llave, @operacion, @cuenta, @subcuenta, @monto)"))
          return;
        // Looks the row up by its full key, so it returns the one just written and no other
        // operation of the same llave. @llamada is not stored; it is sent back as the caller gave
        // it, or as 'e'.
        c.DevuelvaConsulta("select llave, @llamada llamada from INT_DETALLE_COMPRAS_TMP where llave = @llave and operacion = @operacion");
      });
  RegistreProcedimiento("custodia", "sp_INT_AnulaInstruccion",
                        {ParametroProc::Requerido("@llamada"), ParametroProc::Requerido("@instruccion"),
                         ParametroProc::Opcional("@usuario"), ParametroProc::Opcional("@sistema"),
                         ParametroProc::Opcional("@proceso"), ParametroProc::Opcional("@empresa")},
                        [](ContextoProc& c) {
                          // An update through Consulte brings no rows to read; what counts is
                          // filasAfectadas, which tells whether the instruction exists. An
                          // instruction already at 'N' still matches the where, so cancelling it
                          // twice succeeds.
                          auto r = c.Consulte("update INT_INSTRUCCION set estado = 'N' where instruccion = @instruccion");
                          if (r.filasAfectadas == 0) {
                            c.Mensaje(50001, 16, "La instrucción no existe");
                            // Mensaje does not end the procedure, so without this return the
                            // success row would follow the error.
                            return;
                          }
                          // A single row with two unnamed columns: the code "0" as text, then the
                          // message for the user.
                          c.Devuelva({"", ""}, {{"0", "Instrucción anulada"}});
                        });
  // Written in SQL, unlike its neighbours, so the tests also cover that way of registering. The
  // convert makes the 1 a text; with a bare number the + would be an addition and 'EMP' would fail
  // to convert. For 'EMP' and 'SUC' the answer is 1EMPSUC.
  RegistreProcedimientoSql("seguridad", "sp_cuales_terminales",
                           {ParametroProc::Requerido("@empresa"), ParametroProc::Requerido("@sucursal")},
                           "select convert(varchar(3), 1) + @empresa + @sucursal terminal");
  // Sends a result set, a message and a second result set, in that order, so that a test can check
  // that they all arrive. The message has severity 10, which is information and not an error. The
  // second set has the 4 banks of CEBANCAN.
  RegistreProcedimiento("marbo", "sp_varios", {}, [](ContextoProc& c) {
    c.Devuelva({"encabezado"}, {{"1"}});
    c.Mensaje(0, 10, "aviso del procedimiento");
    c.DevuelvaConsulta("select nem_ban from CEBANCAN order by nem_ban");
  });
}

// Folders this test program made, removed when it ends.
std::vector<std::string>& Creadas() {
  // A static inside a function is built on first use, so it is ready whenever Recuerde needs it,
  // whatever the order in which the program's files are initialised. It is returned by reference
  // because Recuerde appends to it.
  static std::vector<std::string> v;
  return v;
}

// Must be called before anything is written to the folder, so that a failure halfway still leaves
// it on the list. The same folder may be added many times, as the Errores tests do; removing it
// again finds nothing and does no harm.
void Recuerde(const std::string& carpeta) {
  // The list is empty just on the first call, so the exit handler is installed once. The order
  // matters: calling Creadas() here builds the vector before atexit runs, and exit work is undone
  // in reverse, so the handler still finds the vector alive.
  if (Creadas().empty())
    std::atexit([] {
      for (const auto& c : Creadas()) {
        // With an error_code, remove_all reports a failure here instead of throwing. An exception
        // leaving an exit handler would end the program abruptly, and one folder that cannot be
        // deleted must not stop the rest.
        std::error_code ec;
        std::filesystem::remove_all(c, ec);
      }
    });
  Creadas().push_back(carpeta);
}

}  // namespace fixture_cpp

// nombre becomes part of the folder's path, so it must be fit for a file name, and two fixtures
// alive at once in a program need different names: the second call would delete the first one's
// files.
std::shared_ptr<Servidor> CreeServidorFixture(const std::string& nombre) {
  // Set again on each call, so a fixture starts from the same instant even if an earlier test
  // moved the clock. It is set before the scripts run, and the expected texts 20240305 and
  // 14:07:09 come from it.
  FijeReloj([] {
    FechaHora f;
    f.anio = 2024;
    f.mes = 3;
    f.dia = 5;
    f.hora = 14;
    f.minuto = 7;
    f.segundo = 9;
    f.milis = 123;
    return f;
  });
  fixture_cpp::RegistreProcedimientosPrueba();
  // the scripts run once per test program into a template folder; each fixture is a copy
  static const std::string plantilla = [] {
    // The process id keeps test programs running at the same time from sharing a template.
    const std::string c = ::testing::TempDir() + "/servidor_plantilla_" + std::to_string(::getpid());
    // Process ids are reused, so a program that ended without its cleanup may have left a folder
    // of this name. Running the schema over it would fail on tables that already exist.
    std::filesystem::remove_all(c);
    fixture_cpp::Recuerde(c);
    // This handle is local to the lambda: it is released when the lambda returns, before the first
    // file is copied. Just the path is kept in the static.
    auto srv = Servidor::Abra(c);
    // Schema first, since the rows need their tables.
    for (const char* guion : {fixture_cpp::kEsquema, fixture_cpp::kDatos}) {
      ResultadoGuion r = srv->EjecuteTextoGuion(guion);
      // Both scripts are expected to run in silence, so any message counts as a failure, whatever
      // its severity. It is charged to the test that happened to make the first fixture; later
      // tests copy the same template without a new report.
      for (const auto& m : r.mensajes) ADD_FAILURE() << "fixture: " << m.numero << " " << m.texto;
    }
    return c;
  }();
  const std::string carpeta = ::testing::TempDir() + "/servidor_" + nombre + "_" + std::to_string(::getpid());
  // Leaves nothing of an earlier fixture of the same name. It is also needed by the copy below,
  // because copy_file throws when the target file already exists.
  std::filesystem::remove_all(carpeta);
  // copy_file does not create folders, so the target must exist first.
  std::filesystem::create_directories(carpeta);
  fixture_cpp::Recuerde(carpeta);
  // Looks at the top level of the template and does not go into subfolders, so it relies on the
  // server keeping its files directly in its folder.
  for (const auto& f : std::filesystem::directory_iterator(plantilla))
    std::filesystem::copy_file(f.path(), carpeta + "/" + f.path().filename().string());
  // Opens the copy, not the template, so what a test writes cannot reach the next fixture.
  auto srv = Servidor::Abra(carpeta);
  srv->FijeCostoClaves(true);
  return srv;
}

// Null when the batch gave no result set, for example after an error; tests assert on it before
// reading values. It gives the first result set, unlike the Primero of the Errores tests, which
// gives the first message.
const ResultadoSql* Primero(const SalidaLote& s) { return s.Resultado(0); }

}  // namespace pruebas_servidor
