-- Demo security data: the exchange, a regulator, a broker with two branches and an agency,
-- a depositant, an issuer and the trust that approves repo contributions; one user per kind
-- of profile. Passwords (cla_usu) are left empty: the builder sets salted hashes and the
-- server logins. ult_ing 19670407 means never logged in.

-- Companies and branches (ter_aut: terminals each may hold).
insert into seguridad..SEMPRESA (nemo_emp, nemo_suc, nom_emp, nom_suc, tip_emp, est_emp, ter_aut) values ('KTL', 'KTL', 'QUADRIS SENTORIA S.A.', 'Oficinas centrales', 'BOLSA', 'A', 40)
insert into seguridad..SEMPRESA (nemo_emp, nemo_suc, nom_emp, nom_suc, tip_emp, est_emp, ter_aut) values ('SUREG', 'SUREG', 'Superintendencia de Valores de Kastelia', 'Oficinas centrales', 'REGUL', 'A', 5)
insert into seguridad..SEMPRESA (nemo_emp, nemo_suc, nom_emp, nom_suc, tip_emp, est_emp, ter_aut) values ('ALDEB', 'ALDEB', 'Aldebarán Valores Puesto de Bolsa S.A.', 'Oficina principal', 'PUEST', 'A', 10)
insert into seguridad..SEMPRESA (nemo_emp, nemo_suc, nom_emp, nom_suc, tip_emp, est_emp, ter_aut) values ('ALDEB', 'NORTE', 'Aldebarán Valores Puesto de Bolsa S.A.', 'Sucursal Norte', 'PUEST', 'A', 4)
insert into seguridad..SEMPRESA (nemo_emp, nemo_suc, nom_emp, nom_suc, tip_emp, est_emp, ter_aut) values ('BOREA', 'BOREA', 'Borealis Corredores de Bolsa S.A.', 'Oficina principal', 'PUEST', 'A', 8)
insert into seguridad..SEMPRESA (nemo_emp, nemo_suc, nom_emp, nom_suc, tip_emp, est_emp, ter_aut) values ('DEPAL', 'DEPAL', 'Depositaria del Altiplano S.A.', 'Oficina principal', 'DEPOS', 'A', 6)
insert into seguridad..SEMPRESA (nemo_emp, nemo_suc, nom_emp, nom_suc, tip_emp, est_emp, ter_aut) values ('RUZAD', 'RUZAD', 'Fideicomiso de Garantías Ruzad', 'Administración', 'DEPOS', 'A', 6)
insert into seguridad..SEMPRESA (nemo_emp, nemo_suc, nom_emp, nom_suc, tip_emp, est_emp, ter_aut) values ('FENIX', 'FENIX', 'Compañía Fénix S.A.', 'Oficina principal', 'EMISO', 'A', 3)

-- Systems: the versions the programs compare with their own.
insert into seguridad..SESISTEM (nemo_sis, nom_sis, est_sis, nom_exe, num_ver, fec_mod, bytes) values ('VORTA', 'Sistema de Custodia', 'A', 'vorta', '3.31', '20230206', 0)
insert into seguridad..SESISTEM (nemo_sis, nom_sis, est_sis, nom_exe, num_ver, fec_mod, bytes) values ('SELKA', 'Administración del Fideicomiso de Garantías', 'A', 'selka', '1.00', '20230206', 0)

-- Profiles: FIRMA, QVDGE and QVDDI authorise; GCONS, COSUG and CONTA only consult.
insert into seguridad..SEPERFIL (nemo_per, des_per, est_per) values ('OPERA', 'Operador de custodia', 'A')
insert into seguridad..SEPERFIL (nemo_per, des_per, est_per) values ('CEDIR', 'Dirección de custodia', 'A')
insert into seguridad..SEPERFIL (nemo_per, des_per, est_per) values ('CEINT', 'Custodia internacional', 'A')
insert into seguridad..SEPERFIL (nemo_per, des_per, est_per) values ('CORRE', 'Corredor de puesto de bolsa', 'A')
insert into seguridad..SEPERFIL (nemo_per, des_per, est_per) values ('OPDEP', 'Operador de depositante', 'A')
insert into seguridad..SEPERFIL (nemo_per, des_per, est_per) values ('EMISO', 'Usuario de emisor', 'A')
insert into seguridad..SEPERFIL (nemo_per, des_per, est_per) values ('APROB', 'Entidad aprobadora de reportos', 'A')
insert into seguridad..SEPERFIL (nemo_per, des_per, est_per) values ('FIRMA', 'Firma autorizada', 'A')
insert into seguridad..SEPERFIL (nemo_per, des_per, est_per) values ('QVDGE', 'Autorización gerencia', 'A')
insert into seguridad..SEPERFIL (nemo_per, des_per, est_per) values ('QVDDI', 'Autorización dirección', 'A')
insert into seguridad..SEPERFIL (nemo_per, des_per, est_per) values ('GCONS', 'Consulta general', 'A')
insert into seguridad..SEPERFIL (nemo_per, des_per, est_per) values ('COSUG', 'Consulta de supervisión', 'A')
insert into seguridad..SEPERFIL (nemo_per, des_per, est_per) values ('CONTA', 'Contabilidad', 'A')

-- Users. All active, never logged in, password valid until mid 2027.
insert into seguridad..SEUSUARI (cod_usu, nemo_emp, nemo_suc, nom_usu, cla_usu, fec_exp, est_usu, ind_imp, ult_ing, ind_age) values ('OPERADOR', 'KTL', 'KTL', 'Operador de custodia', '', '20270630', 'A', 'N', '19670407', 'N')
insert into seguridad..SEUSUARI (cod_usu, nemo_emp, nemo_suc, nom_usu, cla_usu, fec_exp, est_usu, ind_imp, ult_ing, ind_age) values ('FIRMANTE', 'KTL', 'KTL', 'Firmante de custodia', '', '20270630', 'A', 'N', '19670407', 'N')
insert into seguridad..SEUSUARI (cod_usu, nemo_emp, nemo_suc, nom_usu, cla_usu, fec_exp, est_usu, ind_imp, ult_ing, ind_age) values ('DIRECTOR', 'KTL', 'KTL', 'Director de custodia', '', '20270630', 'A', 'N', '19670407', 'N')
insert into seguridad..SEUSUARI (cod_usu, nemo_emp, nemo_suc, nom_usu, cla_usu, fec_exp, est_usu, ind_imp, ult_ing, ind_age) values ('INTERNAC', 'KTL', 'KTL', 'Operador de custodia internacional', '', '20270630', 'A', 'N', '19670407', 'N')
insert into seguridad..SEUSUARI (cod_usu, nemo_emp, nemo_suc, nom_usu, cla_usu, fec_exp, est_usu, ind_imp, ult_ing, ind_age) values ('CONSULTA', 'KTL', 'KTL', 'Consulta general', '', '20270630', 'A', 'N', '19670407', 'N')
insert into seguridad..SEUSUARI (cod_usu, nemo_emp, nemo_suc, nom_usu, cla_usu, fec_exp, est_usu, ind_imp, ult_ing, ind_age) values ('SUPERVIS', 'SUREG', 'SUREG', 'Supervisor de la superintendencia', '', '20270630', 'A', 'N', '19670407', 'N')
insert into seguridad..SEUSUARI (cod_usu, nemo_emp, nemo_suc, nom_usu, cla_usu, fec_exp, est_usu, ind_imp, ult_ing, ind_age) values ('CORREDOR', 'ALDEB', 'ALDEB', 'Corredor de Aldebarán', '', '20270630', 'A', 'N', '19670407', 'S')
insert into seguridad..SEUSUARI (cod_usu, nemo_emp, nemo_suc, nom_usu, cla_usu, fec_exp, est_usu, ind_imp, ult_ing, ind_age) values ('GERENTEP', 'ALDEB', 'ALDEB', 'Gerente de Aldebarán', '', '20270630', 'A', 'N', '19670407', 'N')
insert into seguridad..SEUSUARI (cod_usu, nemo_emp, nemo_suc, nom_usu, cla_usu, fec_exp, est_usu, ind_imp, ult_ing, ind_age) values ('CORRNORT', 'ALDEB', 'NORTE', 'Corredor de la sucursal Norte', '', '20270630', 'A', 'N', '19670407', 'N')
insert into seguridad..SEUSUARI (cod_usu, nemo_emp, nemo_suc, nom_usu, cla_usu, fec_exp, est_usu, ind_imp, ult_ing, ind_age) values ('CORRBORE', 'BOREA', 'BOREA', 'Corredor de Borealis', '', '20270630', 'A', 'N', '19670407', 'N')
insert into seguridad..SEUSUARI (cod_usu, nemo_emp, nemo_suc, nom_usu, cla_usu, fec_exp, est_usu, ind_imp, ult_ing, ind_age) values ('DEPOSITA', 'DEPAL', 'DEPAL', 'Operador de la depositaria', '', '20270630', 'A', 'N', '19670407', 'N')
insert into seguridad..SEUSUARI (cod_usu, nemo_emp, nemo_suc, nom_usu, cla_usu, fec_exp, est_usu, ind_imp, ult_ing, ind_age) values ('EMISOR', 'FENIX', 'FENIX', 'Usuario de Compañía Fénix', '', '20270630', 'A', 'N', '19670407', 'N')
insert into seguridad..SEUSUARI (cod_usu, nemo_emp, nemo_suc, nom_usu, cla_usu, fec_exp, est_usu, ind_imp, ult_ing, ind_age) values ('APROBADO', 'RUZAD', 'RUZAD', 'Aprobador del fideicomiso', '', '20270630', 'A', 'N', '19670407', 'N')
insert into seguridad..SEUSUARI (cod_usu, nemo_emp, nemo_suc, nom_usu, cla_usu, fec_exp, est_usu, ind_imp, ult_ing, ind_age) values ('FIDUCIA', 'RUZAD', 'RUZAD', 'Firmante del fideicomiso', '', '20270630', 'A', 'N', '19670407', 'N')

-- Agency of the user who works from one.
insert into seguridad..SEUSUAGE (cod_usu, cod_age) values ('CORREDOR', 'AGCEN')

-- Profile of each user in each system.
insert into seguridad..SEUSSIPE (cod_usu, nemo_sis, nemo_per) values ('OPERADOR', 'VORTA', 'OPERA')
insert into seguridad..SEUSSIPE (cod_usu, nemo_sis, nemo_per) values ('OPERADOR', 'SELKA', 'OPERA')
insert into seguridad..SEUSSIPE (cod_usu, nemo_sis, nemo_per) values ('FIRMANTE', 'VORTA', 'FIRMA')
insert into seguridad..SEUSSIPE (cod_usu, nemo_sis, nemo_per) values ('FIRMANTE', 'SELKA', 'FIRMA')
insert into seguridad..SEUSSIPE (cod_usu, nemo_sis, nemo_per) values ('DIRECTOR', 'VORTA', 'CEDIR')
insert into seguridad..SEUSSIPE (cod_usu, nemo_sis, nemo_per) values ('INTERNAC', 'VORTA', 'CEINT')
insert into seguridad..SEUSSIPE (cod_usu, nemo_sis, nemo_per) values ('CONSULTA', 'VORTA', 'GCONS')
insert into seguridad..SEUSSIPE (cod_usu, nemo_sis, nemo_per) values ('CONSULTA', 'SELKA', 'GCONS')
insert into seguridad..SEUSSIPE (cod_usu, nemo_sis, nemo_per) values ('SUPERVIS', 'VORTA', 'COSUG')
insert into seguridad..SEUSSIPE (cod_usu, nemo_sis, nemo_per) values ('SUPERVIS', 'SELKA', 'COSUG')
insert into seguridad..SEUSSIPE (cod_usu, nemo_sis, nemo_per) values ('CORREDOR', 'VORTA', 'CORRE')
insert into seguridad..SEUSSIPE (cod_usu, nemo_sis, nemo_per) values ('GERENTEP', 'VORTA', 'QVDGE')
insert into seguridad..SEUSSIPE (cod_usu, nemo_sis, nemo_per) values ('CORRNORT', 'VORTA', 'CORRE')
insert into seguridad..SEUSSIPE (cod_usu, nemo_sis, nemo_per) values ('CORRBORE', 'VORTA', 'CORRE')
insert into seguridad..SEUSSIPE (cod_usu, nemo_sis, nemo_per) values ('DEPOSITA', 'VORTA', 'OPDEP')
insert into seguridad..SEUSSIPE (cod_usu, nemo_sis, nemo_per) values ('EMISOR', 'VORTA', 'EMISO')
insert into seguridad..SEUSSIPE (cod_usu, nemo_sis, nemo_per) values ('APROBADO', 'VORTA', 'APROB')
insert into seguridad..SEUSSIPE (cod_usu, nemo_sis, nemo_per) values ('APROBADO', 'SELKA', 'APROB')
insert into seguridad..SEUSSIPE (cod_usu, nemo_sis, nemo_per) values ('FIDUCIA', 'VORTA', 'QVDDI')
insert into seguridad..SEUSSIPE (cod_usu, nemo_sis, nemo_per) values ('FIDUCIA', 'SELKA', 'QVDDI')

-- A few rights; the menu rights of every profile come with the rights procedure.
insert into seguridad..SEPERPRO (nemo_sis, nemo_per, nom_pro) values ('VORTA', 'OPERA', 'CIPRASCO')
insert into seguridad..SEPERPRO (nemo_sis, nemo_per, nom_pro) values ('VORTA', 'OPERA', 'CIPRASVE')
insert into seguridad..SEPERPRO (nemo_sis, nemo_per, nom_pro) values ('VORTA', 'OPERA', 'CIMAINST')
insert into seguridad..SEPERPRO (nemo_sis, nemo_per, nom_pro) values ('VORTA', 'OPERA', 'CIMAOPCU')
insert into seguridad..SEPERPRO (nemo_sis, nemo_per, nom_pro) values ('VORTA', 'CEDIR', 'CIPRASCO')
insert into seguridad..SEPERPRO (nemo_sis, nemo_per, nom_pro) values ('VORTA', 'CEDIR', 'CIPRASVE')
insert into seguridad..SEPERPRO (nemo_sis, nemo_per, nom_pro) values ('VORTA', 'CEDIR', 'CIMAINST')
insert into seguridad..SEPERPRO (nemo_sis, nemo_per, nom_pro) values ('VORTA', 'CEDIR', 'CIMAOPCU')
go
