<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="ko">
<context>
    <name>ADBError</name>
    <message>
        <source>adb를 사용할 수 없습니다: </source>
        <translation>adb を使用できません: </translation>
    </message>
    <message>
        <source>adb 실행에 실패했습니다: </source>
        <translation>adb を起動できませんでした: </translation>
    </message>
    <message>
        <source>adb 오류(코드 %1): </source>
        <translation>adb エラー(コード %1): </translation>
    </message>
    <message>
        <source>알 수 없는 오류</source>
        <translation>不明なエラー</translation>
    </message>
</context>
<context>
    <name>BundledTool</name>
    <message>
        <source>번들 리소스를 찾을 수 없습니다: </source>
        <translation>同梱リソースが見つかりません: </translation>
    </message>
    <message>
        <source>. 앱이 손상되었을 수 있으니 재설치하세요.</source>
        <translation>。アプリが破損している可能性があります。再インストールしてください。</translation>
    </message>
</context>
<context>
    <name>CommandLineActions</name>
    <message>
        <source>휴대폰 배터리 확인</source>
        <translation>スマートフォンのバッテリー</translation>
    </message>
</context>
<context>
    <name>ErrorStateView</name>
    <message>
        <source>다시 시도</source>
        <translation>再試行</translation>
    </message>
</context>
<context>
    <name>Localizable</name>
    <message>
        <source>어제</source>
        <translation>昨日</translation>
    </message>
    <message>
        <source>오늘</source>
        <translation>今日</translation>
    </message>
    <message>
        <source>기기</source>
        <translation>デバイス</translation>
    </message>
    <message>
        <source>화면 미러링</source>
        <translation>画面ミラーリング</translation>
    </message>
    <message>
        <source>웹캠 · 마이크</source>
        <translation>Webカメラ · マイク</translation>
    </message>
    <message>
        <source>메시지</source>
        <translation>メッセージ</translation>
    </message>
    <message>
        <source>전화·연락처</source>
        <translation>通話·連絡先</translation>
    </message>
    <message>
        <source>알림</source>
        <translation>通知</translation>
    </message>
    <message>
        <source>갤러리</source>
        <translation>ギャラリー</translation>
    </message>
    <message>
        <source>미디어</source>
        <translation>メディア</translation>
    </message>
    <message>
        <source>앱</source>
        <translation>アプリ</translation>
    </message>
    <message>
        <source>파일</source>
        <translation>ファイル</translation>
    </message>
    <message>
        <source>튜토리얼</source>
        <translation>チュートリアル</translation>
    </message>
    <message>
        <source>설정</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>소통</source>
        <translation>コミュニケーション</translation>
    </message>
    <message>
        <source>화면</source>
        <translation>画面</translation>
    </message>
    <message>
        <source>콘텐츠</source>
        <translation>コンテンツ</translation>
    </message>
    <message>
        <source>위급재난문자</source>
        <translation>緊急速報(国家)</translation>
    </message>
    <message>
        <source>긴급재난문자</source>
        <translation>緊急速報</translation>
    </message>
    <message>
        <source>안전안내문자</source>
        <translation>安全情報</translation>
    </message>
    <message>
        <source>실종경보</source>
        <translation>行方不明者アラート</translation>
    </message>
    <message>
        <source>훈련재난문자</source>
        <translation>訓練速報</translation>
    </message>
    <message>
        <source>재난문자</source>
        <translation>災害速報</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>기기 새로고침</source>
        <translation>デバイスを更新</translation>
    </message>
    <message>
        <source>편집</source>
        <translation>編集</translation>
    </message>
    <message>
        <source>폰으로 클립보드 보내기</source>
        <translation>クリップボードをスマホに送る</translation>
    </message>
    <message>
        <source>Quorvanta 종료</source>
        <translation>Quorvanta を終了</translation>
    </message>
</context>
<context>
    <name>MirrorWindow</name>
    <message>
        <source>화면 미러링</source>
        <translation>画面ミラーリング</translation>
    </message>
</context>
<context>
    <name>PermissionNeededView</name>
    <message>
        <source>휴대폰에서 권한 열기</source>
        <translation>スマホで権限を開く</translation>
    </message>
    <message>
        <source>휴대폰에서 권한을 허용하면 자동으로 동기화돼요.</source>
        <translation>スマホで許可すると、自動で同期が始まります。</translation>
    </message>
</context>
<context>
    <name>PhoneBatteryIntent</name>
    <message>
        <source>휴대폰이 연결되어 있지 않아요.</source>
        <translation>スマホが接続されていません。</translation>
    </message>
    <message>
        <source>휴대폰 배터리는 %1%예요.</source>
        <translation>スマホのバッテリーは%1%です。</translation>
    </message>
</context>
<context>
    <name>ReplyWindow</name>
    <message>
        <source>답장</source>
        <translation>返信</translation>
    </message>
    <message>
        <source>메시지 입력</source>
        <translation>メッセージを入力</translation>
    </message>
    <message>
        <source>보내기</source>
        <translation>送信</translation>
    </message>
</context>
<context>
    <name>ScrcpyError</name>
    <message>
        <source>scrcpy 서버 실행 실패: </source>
        <translation>scrcpy サーバーを起動できませんでした: </translation>
    </message>
    <message>
        <source>지원하지 않는 코덱입니다 (0x%1).</source>
        <translation>対応していないコーデックです (0x%1)。</translation>
    </message>
    <message>
        <source>시간 초과: </source>
        <translation>タイムアウト: </translation>
    </message>
    <message>
        <source>기기와의 연결이 종료되었습니다.</source>
        <translation>デバイスとの接続が終了しました。</translation>
    </message>
    <message>
        <source>기기가 잘못된 데이터를 보냈습니다: </source>
        <translation>デバイスが不正なデータを送信しました: </translation>
    </message>
</context>
<context>
    <name>SectionPlaceholder</name>
    <message>
        <source>준비 중</source>
        <translation>準備中</translation>
    </message>
</context>
<context>
    <name>Sidebar</name>
    <message>
        <source>Quorvanta</source>
        <translation>Quorvanta</translation>
    </message>
</context>
<context>
    <name>StatusChip</name>
    <message>
        <source>연결 상태: %1</source>
        <translation>接続状態: %1</translation>
    </message>
    <message>
        <source>휴대폰 찾는 중…</source>
        <translation>スマホを探しています…</translation>
    </message>
    <message>
        <source>연결 오류</source>
        <translation>接続エラー</translation>
    </message>
    <message>
        <source>연결된 기기 없음</source>
        <translation>接続中のデバイスなし</translation>
    </message>
    <message>
        <source>%1 연결됨</source>
        <translation>%1に接続済み</translation>
    </message>
    <message>
        <source>휴대폰 %1대 연결됨</source>
        <translation>スマホ%1台に接続済み</translation>
    </message>
</context>
<context>
    <name>SystemNotifier</name>
    <message>
        <source>답장</source>
        <translation>返信</translation>
    </message>
    <message>
        <source>복사</source>
        <translation>コピー</translation>
    </message>
    <message>
        <source>메시지 입력</source>
        <translation>メッセージを入力</translation>
    </message>
    <message>
        <source>보내기</source>
        <translation>送信</translation>
    </message>
    <message>
        <source>인증번호 %1</source>
        <translation>認証コード %1</translation>
    </message>
    <message>
        <source>클립보드에 복사됐어요 · Ctrl+V로 붙여넣기</source>
        <translation>クリップボードにコピーしました · Ctrl+Vで貼り付け</translation>
    </message>
    <message>
        <source>전화 수신</source>
        <translation>着信</translation>
    </message>
    <message>
        <source>이미지를 클립보드에 복사했어요</source>
        <translation>画像をクリップボードにコピーしました</translation>
    </message>
    <message>
        <source>Ctrl+V로 붙여넣기</source>
        <translation>Ctrl+Vで貼り付け</translation>
    </message>
    <message>
        <source>새 사진 도착</source>
        <translation>新しい写真</translation>
    </message>
    <message>
        <source>휴대폰에서 사진 %1장을 가져왔어요</source>
        <translation>スマホから写真を%1枚取り込みました</translation>
    </message>
    <message>
        <source>테스트 알림</source>
        <translation>テスト通知</translation>
    </message>
    <message>
        <source>이 알림이 보이면 휴대폰 알림도 Mac에 표시돼요.</source>
        <translation>この通知が見えれば、スマホの通知もこのコンピューターに表示されます。</translation>
    </message>
</context>
<context>
    <name>TrayIcon</name>
    <message>
        <source>준비 중</source>
        <translation>準備中</translation>
    </message>
</context>
<context>
    <name>VirtualMic</name>
    <message>
        <source>가상 마이크를 만들지 못했어요.</source>
        <translation>仮想マイクを作成できませんでした。</translation>
    </message>
</context>
<context>
    <name>BridgeGate</name>
    <message>
        <source>아직 연결된 기기가 없어요</source>
        <translation>まだ接続されたデバイスがありません</translation>
    </message>
    <message>
        <source>이 기능을 쓰려면 휴대폰 연결이 필요해요. ‘기기’ 탭에서 무선으로 연결해 주세요.</source>
        <translation>この機能を使うにはスマホの接続が必要です。「デバイス」タブからワイヤレスで接続してください。</translation>
    </message>
    <message>
        <source>컴패니언 앱과 연결하고 있어요…</source>
        <translation>コンパニオンアプリに接続しています…</translation>
    </message>
    <message>
        <source>컴패니언 앱과 연결하기</source>
        <translation>コンパニオンアプリに接続</translation>
    </message>
    <message>
        <source>휴대폰의 Quorvanta 컴패니언 앱에 표시된 연결 코드를 입력해 주세요.</source>
        <translation>スマホのQuorvantaコンパニオンアプリに表示された接続コードを入力してください。</translation>
    </message>
    <message>
        <source>설치하고 여는 중…</source>
        <translation>インストールして開いています…</translation>
    </message>
    <message>
        <source>휴대폰에 컴패니언 앱 설치하고 열기</source>
        <translation>スマホにコンパニオンアプリをインストールして開く</translation>
    </message>
    <message>
        <source>연결 코드 입력</source>
        <translation>接続コードを入力</translation>
    </message>
    <message>
        <source>연결 코드</source>
        <translation>接続コード</translation>
    </message>
    <message>
        <source>연결</source>
        <translation>接続</translation>
    </message>
</context>
<context>
    <name>BridgeManager</name>
    <message>
        <source>연결 코드가 만료된 것 같아요. 휴대폰의 컴패니언 앱에 표시된 연결 코드를 다시 입력해 주세요.</source>
        <translation>接続コードの有効期限が切れたようです。スマホのコンパニオンアプリに表示された接続コードをもう一度入力してください。</translation>
    </message>
    <message>
        <source>연결이 끊겼습니다: </source>
        <translation>接続が切れました: </translation>
    </message>
    <message>
        <source>요청을 보내지 못했어요.</source>
        <translation>リクエストを送信できませんでした。</translation>
    </message>
</context>
<context>
    <name>BridgeError</name>
    <message>
        <source>브리지에 연결되어 있지 않습니다.</source>
        <translation>ブリッジに接続されていません。</translation>
    </message>
    <message>
        <source>응답 시간이 초과되었습니다.</source>
        <translation>応答がタイムアウトしました。</translation>
    </message>
</context>
<context>
    <name>BridgeSocket</name>
    <message>
        <source>컴패니언 앱에 연결하지 못했어요 (%1)</source>
        <translation>コンパニオンアプリに接続できませんでした (%1)</translation>
    </message>
    <message>
        <source>연결 오류 (%1)</source>
        <translation>接続エラー (%1)</translation>
    </message>
    <message>
        <source>휴대폰이 연결을 닫았어요 (코드 %1)</source>
        <translation>スマホが接続を閉じました (コード %1)</translation>
    </message>
</context>
</TS>
