-- Demo history of denominations already assigned to the buyers' clients.

-- Assigned denominations of earlier operations.
insert into marbohis..CEOPEDENHIS (num_ope, fec_ope, fec_asi, est_asi, con_ope, nem_dep, nem_suc, pue_com, suc_com, can_tit, val_fa, cod_cta, cod_sub, cus_ent, sub_ent) values ('202509000000', '20250310', '20250311', 'A', 1, 'ALDEB', 'ALDEB', 'ALDEB', 'ALDEB', 3, 1000000.00, '000', '112', 'QVD', 'QVD')
insert into marbohis..CEOPEDENHIS (num_ope, fec_ope, fec_asi, est_asi, con_ope, nem_dep, nem_suc, pue_com, suc_com, can_tit, val_fa, cod_cta, cod_sub, cus_ent, sub_ent) values ('202509000100', '20250410', '20250411', 'A', 1, 'ALDEB', 'NORTE', 'ALDEB', 'NORTE', 3, 1000000.00, '050', '104', 'QVD', 'QVD')
insert into marbohis..CEOPEDENHIS (num_ope, fec_ope, fec_asi, est_asi, con_ope, nem_dep, nem_suc, pue_com, suc_com, can_tit, val_fa, cod_cta, cod_sub, cus_ent, sub_ent) values ('202509000200', '20250510', '20250511', 'A', 1, 'BOREA', 'BOREA', 'BOREA', 'BOREA', 3, 1000000.00, '000', '174', 'QVD', 'QVD')
insert into marbohis..CEOPEDENHIS (num_ope, fec_ope, fec_asi, est_asi, con_ope, nem_dep, nem_suc, pue_com, suc_com, can_tit, val_fa, cod_cta, cod_sub, cus_ent, sub_ent) values ('202509000300', '20250610', '20250611', 'A', 1, 'DEPAL', 'DEPAL', 'DEPAL', 'DEPAL', 3, 10000.00, '000', '187', 'QVD', 'QVD')
go

-- Assignments of the local-market purchases in their four states; one operation assigned twice,
-- its latest assignment passing a part to DEPAL.
insert into marbohis..CEOPEDENHIS (num_ope, fec_ope, fec_asi, est_asi, con_ope, nem_dep, nem_suc, pue_com, suc_com, can_tit, val_fa, cod_cta, cod_sub, cus_ent, sub_ent) values ('000260001003', '20261214', '20261214', 'P', 1, 'ALDEB', 'ALDEB', 'ALDEB', 'ALDEB', 3, 3000.00, '000', '112', 'CUSLI', 'CUSLI')
insert into marbohis..CEOPEDENHIS (num_ope, fec_ope, fec_asi, est_asi, con_ope, nem_dep, nem_suc, pue_com, suc_com, can_tit, val_fa, cod_cta, cod_sub, cus_ent, sub_ent) values ('000260001007', '20261213', '20261213', 'A', 1, 'ALDEB', 'ALDEB', 'ALDEB', 'ALDEB', 7, 7000.00, '000', '112', 'CUSLI', 'CUSLI')
insert into marbohis..CEOPEDENHIS (num_ope, fec_ope, fec_asi, est_asi, con_ope, nem_dep, nem_suc, pue_com, suc_com, can_tit, val_fa, cod_cta, cod_sub, cus_ent, sub_ent) values ('000260001007', '20261213', '20261214', 'A', 1, 'ALDEB', 'ALDEB', 'ALDEB', 'ALDEB', 4, 4000.00, '000', '112', 'CUSLI', 'CUSLI')
insert into marbohis..CEOPEDENHIS (num_ope, fec_ope, fec_asi, est_asi, con_ope, nem_dep, nem_suc, pue_com, suc_com, can_tit, val_fa, cod_cta, cod_sub, cus_ent, sub_ent) values ('000260001007', '20261213', '20261214', 'C', 2, 'ALDEB', 'ALDEB', 'DEPAL', 'DEPAL', 3, 3000.00, '000', '000', 'CUSLI', 'CUSLI')
insert into marbohis..CEOPEDENHIS (num_ope, fec_ope, fec_asi, est_asi, con_ope, nem_dep, nem_suc, pue_com, suc_com, can_tit, val_fa, cod_cta, cod_sub, cus_ent, sub_ent) values ('000260001005', '20261214', '20261214', 'R', 1, 'ALDEB', 'ALDEB', 'DEPAL', 'DEPAL', 6, 6000.00, '000', '000', 'CUSLI', 'CUSLI')
go
