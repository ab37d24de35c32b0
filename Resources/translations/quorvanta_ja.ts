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
    <name>ADBManager</name>
    <message>
        <source>연결됨</source>
        <translation>接続済み</translation>
    </message>
    <message>
        <source>연결 실패: </source>
        <translation>接続に失敗しました: </translation>
    </message>
    <message>
        <source>. 같은 Wi-Fi 네트워크인지, 무선 디버깅이 켜져 있는지 확인하세요.</source>
        <translation>。同じ Wi-Fi ネットワークに接続しているか、ワイヤレス デバッグがオンになっているか確認してください。</translation>
    </message>
    <message>
        <source>페어링 성공</source>
        <translation>ペアリングに成功しました</translation>
    </message>
    <message>
        <source>페어링 코드가 올바르지 않습니다. 코드를 다시 확인하세요.</source>
        <translation>ペアリングコードが正しくありません。コードをもう一度確認してください。</translation>
    </message>
    <message>
        <source>페어링 실패: </source>
        <translation>ペアリングに失敗しました: </translation>
    </message>
    <message>
        <source>페어링에 실패했습니다.</source>
        <translation>ペアリングに失敗しました。</translation>
    </message>
</context>
<context>
    <name>ActiveCallOverlay</name>
    <message>
        <source>음소거</source>
        <translation>ミュート</translation>
    </message>
    <message>
        <source>스피커</source>
        <translation>スピーカー</translation>
    </message>
    <message>
        <source>블루투스</source>
        <translation>Bluetooth</translation>
    </message>
    <message>
        <source>전화를 거절해요</source>
        <translation>着信を拒否します</translation>
    </message>
    <message>
        <source>전화를 받아요</source>
        <translation>電話に出ます</translation>
    </message>
    <message>
        <source>통화를 끊어요</source>
        <translation>通話を終了します</translation>
    </message>
</context>
<context>
    <name>AdbPairingSupport</name>
    <message>
        <source>이 컴퓨터의 adb(버전 %1)는 무선 페어링을 지원하지 않습니다. 페어링에는 adb 30 이상이 필요합니다. 이미 페어링한 폰은 ‘IP:포트’로 직접 연결할 수 있어요.</source>
        <translation>このコンピュータの adb(バージョン %1)はワイヤレスペアリングに対応していません。ペアリングには adb 30 以降が必要です。ペアリング済みのスマホは「IP:ポート」で直接接続できます。</translation>
    </message>
</context>
<context>
    <name>AppTile</name>
    <message>
        <source>휴대폰에서 열기: %1</source>
        <translation>スマートフォンで開く: %1</translation>
    </message>
    <message>
        <source>새 창에서 열기</source>
        <translation>新しいウインドウで開く</translation>
    </message>
    <message>
        <source>이 앱을 별도 창으로 열어요 — 여러 앱을 동시에 띄워 멀티태스킹할 수 있어요</source>
        <translation>このアプリを別のウインドウで開きます — 複数のアプリを同時に開いてマルチタスクできます</translation>
    </message>
    <message>
        <source>삭제</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>휴대폰에서 열기</source>
        <translation>スマートフォンで開く</translation>
    </message>
</context>
<context>
    <name>AppWindowController</name>
    <message>
        <source>휴대폰에 새 화면이 만들어지지 않았어요. 다시 시도하거나 ‘폰 화면으로 열기’로 휴대폰에서 열어 주세요.</source>
        <translation>スマホに新しい画面が作られませんでした。もう一度試すか、「スマホの画面で開く」でスマホで開いてください。</translation>
    </message>
</context>
<context>
    <name>AppWindowView</name>
    <message>
        <source>‘%1’ 창을 여는 중…</source>
        <translation>「%1」のウィンドウを開いています…</translation>
    </message>
    <message>
        <source>다시 시작</source>
        <translation>もう一度開始</translation>
    </message>
    <message>
        <source>앱 창을 열지 못했어요</source>
        <translation>アプリのウィンドウを開けませんでした</translation>
    </message>
    <message>
        <source>폰 화면으로 열기</source>
        <translation>スマホの画面で開く</translation>
    </message>
</context>
<context>
    <name>AppsPromoCard</name>
    <message>
        <source>여러 앱을 동시에, 각자 창으로</source>
        <translation>複数のアプリを同時に、それぞれのウインドウで</translation>
    </message>
    <message>
        <source>앱에 마우스를 올리면 나오는 ⊞ ‘새 창’ 버튼을 누르세요. 그 앱이 컴퓨터의 독립 창으로 떠서, 여러 개를 띄워 멀티태스킹할 수 있어요.</source>
        <translation>アプリにポインタを合わせると表示される ⊞「新しいウインドウ」ボタンを押してください。そのアプリがコンピュータの独立したウインドウで開くので、複数開いてマルチタスクできます。</translation>
    </message>
    <message>
        <source>이 안내 숨기기</source>
        <translation>このヒントを隠す</translation>
    </message>
</context>
<context>
    <name>AppsView</name>
    <message>
        <source>앱</source>
        <translation>アプリ</translation>
    </message>
    <message>
        <source>새로고침</source>
        <translation>再読み込み</translation>
    </message>
    <message>
        <source>휴대폰에 설치된 앱 목록을 다시 불러와요</source>
        <translation>スマートフォンにインストールされたアプリの一覧を再読み込みします</translation>
    </message>
    <message>
        <source>앱 목록을 불러오는 중…</source>
        <translation>アプリ一覧を読み込み中…</translation>
    </message>
    <message>
        <source>앱 목록이 비어 있어요</source>
        <translation>アプリ一覧は空です</translation>
    </message>
    <message>
        <source>새로고침을 눌러 휴대폰에 설치된 앱을 불러오세요.</source>
        <translation>「再読み込み」を押して、スマートフォンにインストールされたアプリを読み込んでください。</translation>
    </message>
    <message>
        <source>앱 검색</source>
        <translation>アプリを検索</translation>
    </message>
    <message>
        <source>검색어를 지워요</source>
        <translation>検索語を消去</translation>
    </message>
    <message numerus="yes">
        <source>%n개</source>
        <translation>
            <numerusform>%n個のアプリ</numerusform>
        </translation>
    </message>
    <message>
        <source>‘%1’을(를) 삭제할까요?</source>
        <translation>「%1」を削除しますか？</translation>
    </message>
    <message>
        <source>휴대폰에서 이 앱과 데이터가 삭제돼요. 이 작업은 되돌릴 수 없어요.</source>
        <translation>このアプリとデータがスマートフォンから削除されます。この操作は取り消せません。</translation>
    </message>
    <message>
        <source>삭제</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>취소</source>
        <translation type="vanished">キャンセル</translation>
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
        <source>휴대폰에서 컴패니언 앱 열기</source>
        <translation>スマホでコンパニオンアプリを開く</translation>
    </message>
    <message>
        <source>이 빌드에는 컴패니언 앱 설치 파일이 없어요. 휴대폰에 Quorvanta 컴패니언 앱을 먼저 설치한 뒤 다시 눌러 주세요.</source>
        <translation>このビルドにはコンパニオンアプリのインストールファイルが含まれていません。先にスマホにQuorvantaコンパニオンアプリをインストールしてから、もう一度押してください。</translation>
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
    <message>
        <source>휴대폰에서 ‘%1’을(를) 열었어요</source>
        <translation>スマートフォンで「%1」を開きました</translation>
    </message>
    <message>
        <source>앱을 열지 못했어요</source>
        <translation>アプリを開けませんでした</translation>
    </message>
    <message>
        <source>휴대폰에서 확인하세요</source>
        <translation>スマートフォンで確認してください</translation>
    </message>
    <message>
        <source>휴대폰에서 핫스팟 설정을 열었어요</source>
        <translation>スマートフォンでテザリング設定を開きました</translation>
    </message>
    <message>
        <source>핫스팟 설정을 열지 못했어요</source>
        <translation>テザリング設定を開けませんでした</translation>
    </message>
    <message>
        <source>스크린샷을 찍지 못했어요</source>
        <translation>スクリーンショットを撮れませんでした</translation>
    </message>
    <message>
        <source>스크린샷을 저장하지 못했어요</source>
        <translation>スクリーンショットを保存できませんでした</translation>
    </message>
    <message>
        <source>스크린샷을 클립보드에 복사했지만 파일로 저장하지 못했어요</source>
        <translation>スクリーンショットをクリップボードにコピーしましたが、ファイルに保存できませんでした</translation>
    </message>
    <message>
        <source>스크린샷을 저장하고 클립보드에 복사했어요</source>
        <translation>スクリーンショットを保存してクリップボードにコピーしました</translation>
    </message>
    <message>
        <source>화면 녹화를 시작했어요</source>
        <translation>画面録画を開始しました</translation>
    </message>
    <message>
        <source>화면 녹화를 저장했어요</source>
        <translation>画面録画を保存しました</translation>
    </message>
    <message>
        <source>화면 녹화를 가져오지 못했어요. 파일은 휴대폰에 남아 있어요</source>
        <translation>画面録画を取得できませんでした。ファイルはスマートフォンに残っています</translation>
    </message>
    <message>
        <source>휴대폰 배터리 부족</source>
        <translation>スマートフォンのバッテリー残量低下</translation>
    </message>
    <message>
        <source>배터리가 %1%예요. 충전이 필요해요.</source>
        <translation>バッテリー残量は%1%です。充電してください。</translation>
    </message>
    <message>
        <source>충전 완료</source>
        <translation>充電完了</translation>
    </message>
    <message>
        <source>휴대폰이 100% 충전됐어요.</source>
        <translation>スマートフォンが100%まで充電されました。</translation>
    </message>
    <message>
        <source>충전 %1% 도달</source>
        <translation>%1%まで充電</translation>
    </message>
    <message>
        <source>배터리를 오래 쓰려면 지금 충전기를 분리해도 좋아요.</source>
        <translation>バッテリーを長持ちさせるため、今充電器を外しても大丈夫です。</translation>
    </message>
</context>
<context>
    <name>BridgeSocket</name>
    <message>
        <source>컴패니언 앱에 연결하지 못했어요.</source>
        <translation>コンパニオンアプリに接続できませんでした。</translation>
    </message>
    <message>
        <source>연결 오류가 생겼어요.</source>
        <translation>接続エラーが発生しました。</translation>
    </message>
    <message>
        <source>휴대폰이 연결을 닫았어요 (코드 %1)</source>
        <translation>スマホが接続を閉じました (コード %1)</translation>
    </message>
</context>
<context>
    <name>BugReport</name>
    <message>
        <source>리포트를 저장하지 못했어요: %1</source>
        <translation>レポートを保存できませんでした: %1</translation>
    </message>
    <message>
        <source>리포트를 보낼 수 없어요. ‘복사’나 ‘파일로 저장’으로 전해 주세요.</source>
        <translation>レポートを送信できません。「コピー」または「ファイルに保存」でお伝えください。</translation>
    </message>
</context>
<context>
    <name>BugReportView</name>
    <message>
        <source>버그 리포트 보내기</source>
        <translation>バグレポートを送信</translation>
    </message>
    <message>
        <source>무슨 문제가 있었는지 적어주세요. 아래 진단 정보가 함께 전달돼 원인을 빨리 찾는 데 도움이 됩니다.</source>
        <translation>どんな問題があったか書いてください。下の診断情報も一緒に送られ、原因をすばやく見つけるのに役立ちます。</translation>
    </message>
    <message>
        <source>예: 미러링이 검은 화면에서 멈춰요…</source>
        <translation>例: ミラーリングが黒い画面で止まります…</translation>
    </message>
    <message>
        <source>진단 정보 (자동 수집됨)</source>
        <translation>診断情報（自動収集）</translation>
    </message>
    <message>
        <source>수집 중…</source>
        <translation>収集中…</translation>
    </message>
    <message>
        <source>복사됨</source>
        <translation>コピー済み</translation>
    </message>
    <message>
        <source>복사</source>
        <translation>コピー</translation>
    </message>
    <message>
        <source>문제 설명과 진단 정보를 클립보드에 복사해요</source>
        <translation>問題の説明と診断情報をクリップボードにコピーします</translation>
    </message>
    <message>
        <source>파일로 저장</source>
        <translation>ファイルに保存</translation>
    </message>
    <message>
        <source>리포트를 텍스트 파일로 저장해요</source>
        <translation>レポートをテキストファイルとして保存します</translation>
    </message>
    <message>
        <source>취소</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>보내기</source>
        <translation>送信</translation>
    </message>
    <message>
        <source>진단 정보와 함께 버그 리포트를 보내요</source>
        <translation>診断情報と一緒にバグレポートを送信します</translation>
    </message>
</context>
<context>
    <name>BuildNumberScene</name>
    <message>
        <source>개발자 모드를 켰습니다! 🎉</source>
        <translation>開発者モードをオンにしました！🎉</translation>
    </message>
    <message numerus="yes">
        <source>개발자가 되기까지 %n단계 남았습니다</source>
        <translation>
            <numerusform>デベロッパーになるまであと%nステップです</numerusform>
        </translation>
    </message>
    <message>
        <source>소프트웨어 정보</source>
        <translation>ソフトウェア情報</translation>
    </message>
    <message>
        <source>모델명</source>
        <translation>モデル名</translation>
    </message>
    <message>
        <source>Android 버전</source>
        <translation>Android バージョン</translation>
    </message>
    <message>
        <source>빌드 번호</source>
        <translation>ビルド番号</translation>
    </message>
    <message>
        <source>개발자 모드가 켜졌습니다</source>
        <translation>開発者モードがオンになりました</translation>
    </message>
    <message>
        <source>탭하여 개발자 되기</source>
        <translation>タップして開発者になる</translation>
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
    <name>CallLogRow</name>
    <message>
        <source>스팸 의심 번호 — 전화 걸기 전 확인</source>
        <translation>迷惑電話の疑いがある番号 — 発信前に確認</translation>
    </message>
    <message>
        <source>내 휴대폰으로 전화 걸기</source>
        <translation>自分のスマートフォンで発信</translation>
    </message>
    <message>
        <source>스팸 의심 번호로 전화 걸기</source>
        <translation>迷惑電話の疑いがある番号に発信</translation>
    </message>
</context>
<context>
    <name>CallPresentation</name>
    <message>
        <source>발신</source>
        <translation>発信</translation>
    </message>
    <message>
        <source>부재중</source>
        <translation>不在着信</translation>
    </message>
    <message>
        <source>수신</source>
        <translation>着信</translation>
    </message>
    <message>
        <source>수신 전화…</source>
        <translation>着信中…</translation>
    </message>
    <message>
        <source>벨 울리는 중…</source>
        <translation>呼び出し中…</translation>
    </message>
    <message>
        <source>발신 중…</source>
        <translation>発信中…</translation>
    </message>
    <message>
        <source>통화 중</source>
        <translation>通話中</translation>
    </message>
    <message>
        <source>대기 중</source>
        <translation>保留中</translation>
    </message>
    <message>
        <source>휴대폰</source>
        <translation>携帯</translation>
    </message>
    <message>
        <source>집</source>
        <translation>自宅</translation>
    </message>
    <message>
        <source>직장</source>
        <translation>勤務先</translation>
    </message>
    <message>
        <source>기타</source>
        <translation>その他</translation>
    </message>
</context>
<context>
    <name>CallsContactsView</name>
    <message>
        <source>전화·연락처</source>
        <translation>電話・連絡先</translation>
    </message>
    <message>
        <source>보기</source>
        <translation>表示</translation>
    </message>
    <message>
        <source>전화</source>
        <translation>電話</translation>
    </message>
    <message>
        <source>연락처</source>
        <translation>連絡先</translation>
    </message>
    <message>
        <source>전화와 연락처를 전환해요</source>
        <translation>電話と連絡先を切り替えます</translation>
    </message>
    <message>
        <source>내보내기</source>
        <translation>書き出す</translation>
    </message>
    <message>
        <source>통화 기록을 CSV 파일로 저장해요</source>
        <translation>通話履歴をCSVファイルに保存します</translation>
    </message>
    <message>
        <source>연락처를 vCard 파일로 저장해요</source>
        <translation>連絡先をvCardファイルに保存します</translation>
    </message>
    <message>
        <source>새로고침</source>
        <translation>再読み込み</translation>
    </message>
    <message>
        <source>최근 통화 기록을 다시 불러와요</source>
        <translation>最近の通話履歴を再読み込みします</translation>
    </message>
</context>
<context>
    <name>CallsPane</name>
    <message>
        <source>최근 통화</source>
        <translation>最近の通話</translation>
    </message>
    <message>
        <source>최근 통화가 없어요</source>
        <translation>最近の通話はありません</translation>
    </message>
    <message>
        <source>전화를 걸거나 받으면 여기에 기록돼요.</source>
        <translation>発信・着信した通話がここに記録されます。</translation>
    </message>
    <message>
        <source>통화 기록 권한이 필요해요</source>
        <translation>通話履歴の権限が必要です</translation>
    </message>
    <message>
        <source>최근 통화를 보려면 휴대폰 Quorvanta 앱에서 ‘전화/통화 기록’ 권한을 허용해 주세요.</source>
        <translation>最近の通話を表示するには、スマートフォンのQuorvantaアプリで「電話/通話履歴」の権限を許可してください。</translation>
    </message>
    <message>
        <source>스팸으로 의심되는 번호예요</source>
        <translation>迷惑電話の疑いがある番号です</translation>
    </message>
    <message>
        <source>%1 번호로 전화를 걸까요?</source>
        <translation>%1 に発信しますか？</translation>
    </message>
    <message>
        <source>그래도 전화 걸기</source>
        <translation>それでも発信</translation>
    </message>
    <message>
        <source>취소</source>
        <translation type="vanished">キャンセル</translation>
    </message>
</context>
<context>
    <name>CameraApprovalTutorial</name>
    <message>
        <source>‘웹캠·마이크로 사용’을 누르면 폰 카메라가 ‘Quorvanta 카메라’로 켜져요.</source>
        <translation>「ウェブカメラ・マイクとして使う」を押すと、スマホのカメラが‘Quorvanta 카메라’としてオンになります。</translation>
    </message>
    <message>
        <source>화상 통화 앱의 설정에서 ‘비디오’를 열고 카메라 목록을 누르세요.</source>
        <translation>ビデオ通話アプリの設定で「ビデオ」を開き、カメラの一覧をクリックしてください。</translation>
    </message>
    <message>
        <source>목록에서 ‘Quorvanta 카메라’를 고르면 끝이에요.</source>
        <translation>一覧で‘Quorvanta 카메라’を選べば完了です。</translation>
    </message>
    <message>
        <source>카메라 설정 열기</source>
        <translation>カメラ設定を開く</translation>
    </message>
    <message>
        <source>목록에 없으면 그 앱을 다시 시작하세요. 데스크톱 설정에서 카메라 접근이 꺼져 있으면 켜 주세요.</source>
        <translation>一覧にない場合は、そのアプリを再起動してください。デスクトップの設定でカメラへのアクセスがオフなら、オンにしてください。</translation>
    </message>
    <message>
        <source>설정</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>오디오</source>
        <translation>オーディオ</translation>
    </message>
    <message>
        <source>비디오</source>
        <translation>ビデオ</translation>
    </message>
    <message>
        <source>알림</source>
        <translation>通知</translation>
    </message>
    <message>
        <source>카메라</source>
        <translation>カメラ</translation>
    </message>
    <message>
        <source>내장 카메라</source>
        <translation>内蔵カメラ</translation>
    </message>
    <message>
        <source>USB 웹캠</source>
        <translation>USB ウェブカメラ</translation>
    </message>
</context>
<context>
    <name>CheckForUpdatesButton</name>
    <message>
        <source>업데이트 확인…</source>
        <translation>アップデートを確認…</translation>
    </message>
</context>
<context>
    <name>ChromedTutorial</name>
    <message>
        <source>닫기</source>
        <translation>閉じる</translation>
    </message>
</context>
<context>
    <name>ClipboardHistoryCard</name>
    <message>
        <source>클립보드 기록</source>
        <translation>クリップボード履歴</translation>
    </message>
    <message>
        <source>기록 지우기</source>
        <translation>履歴を消去</translation>
    </message>
    <message>
        <source>컴퓨터에 다시 복사하고 폰으로 보내요</source>
        <translation>このコンピュータに再コピーしてスマホに送ります</translation>
    </message>
</context>
<context>
    <name>ClipboardResend</name>
    <message>
        <source>클립보드를 폰으로 보냈어요</source>
        <translation>クリップボードをスマホに送りました</translation>
    </message>
</context>
<context>
    <name>CodeForm</name>
    <message>
        <source>1단계 · 페어링</source>
        <translation>ステップ 1 · ペアリング</translation>
    </message>
    <message>
        <source>기기의 ‘무선 디버깅 → 페어링 코드로 기기 페어링’ 화면에 표시된 IP:포트와 6자리 코드를 입력하세요.</source>
        <translation>デバイスの「ワイヤレス デバッグ → ペア設定コードによるデバイスのペア設定」画面に表示された IP:ポートと 6 桁のコードを入力してください。</translation>
    </message>
    <message>
        <source>IP:포트 (예: 192.168.0.5:42135)</source>
        <translation>IP:ポート (例: 192.168.0.5:42135)</translation>
    </message>
    <message>
        <source>코드</source>
        <translation>コード</translation>
    </message>
    <message>
        <source>페어링</source>
        <translation>ペアリング</translation>
    </message>
    <message>
        <source>2단계 · 연결</source>
        <translation>ステップ 2 · 接続</translation>
    </message>
    <message>
        <source>‘무선 디버깅’ 메인 화면에 표시된 IP 주소 및 포트를 입력하세요. (페어링이 끝나면 자동 연결을 시도합니다.)</source>
        <translation>「ワイヤレス デバッグ」のメイン画面に表示された IP アドレスとポートを入力してください。(ペアリングが終わると自動で接続を試みます。)</translation>
    </message>
    <message>
        <source>IP:포트 (예: 192.168.0.5:39000)</source>
        <translation>IP:ポート (例: 192.168.0.5:39000)</translation>
    </message>
    <message>
        <source>연결</source>
        <translation>接続</translation>
    </message>
    <message>
        <source>개발자 옵션이 없으면: 설정 → 휴대전화 정보 → ‘빌드 번호’를 7번 탭하세요.</source>
        <translation>開発者向けオプションがない場合: 設定 → デバイス情報 →「ビルド番号」を7回タップしてください。</translation>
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
    <name>ComposeSheet</name>
    <message>
        <source>새 메시지</source>
        <translation>新規メッセージ</translation>
    </message>
    <message>
        <source>닫아요</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>이름 또는 번호</source>
        <translation>名前または番号</translation>
    </message>
    <message>
        <source>왼쪽에서 받는 사람을 선택하세요</source>
        <translation>左側で宛先を選択してください</translation>
    </message>
    <message>
        <source>받는 사람에서 빼요</source>
        <translation>宛先から外す</translation>
    </message>
    <message>
        <source>메시지를 입력하세요</source>
        <translation>メッセージを入力してください</translation>
    </message>
    <message>
        <source>각자에게 따로 문자로 전송돼요 (그룹 대화 아님).</source>
        <translation>それぞれに個別のSMSとして送信されます（グループ会話ではありません）。</translation>
    </message>
    <message>
        <source>사진 1장 첨부됨</source>
        <translation>写真1枚を添付済み</translation>
    </message>
    <message>
        <source>제거</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>사진 첨부</source>
        <translation>写真を添付</translation>
    </message>
    <message>
        <source>지금 보내기</source>
        <translation>今すぐ送信</translation>
    </message>
    <message>
        <source>나중에 보내기</source>
        <translation>後で送信</translation>
    </message>
    <message>
        <source>사진이 첨부되면 예약을 쓸 수 없어요</source>
        <translation>写真を添付すると予約は使えません</translation>
    </message>
    <message>
        <source>취소</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>예약</source>
        <translation>予約</translation>
    </message>
    <message>
        <source>보내는 중…</source>
        <translation>送信中…</translation>
    </message>
    <message>
        <source>보내기</source>
        <translation>送信</translation>
    </message>
    <message>
        <source>예약하지 못했어요. 예약 메시지를 저장할 수 없어요.</source>
        <translation>予約できませんでした。予約メッセージを保存できません。</translation>
    </message>
    <message>
        <source>보낼 시각</source>
        <translation>送信日時</translation>
    </message>
</context>
<context>
    <name>ComposeSheetModel</name>
    <message>
        <source>문자를 보내지 못했어요. 잠시 후 다시 시도해 주세요</source>
        <translation>メッセージを送信できませんでした。しばらくしてからもう一度お試しください</translation>
    </message>
    <message>
        <source>이미지는 기본 문자 앱일 때만 보낼 수 있어요. 휴대폰 Quorvanta에서 ‘기본 문자 앱’으로 설정해 주세요.</source>
        <translation>画像はデフォルトのSMSアプリの場合のみ送信できます。スマートフォンのQuorvantaで「デフォルトのSMSアプリ」に設定してください。</translation>
    </message>
    <message>
        <source>이 기기에서는 이미지 전송을 지원하지 않아요.</source>
        <translation>このデバイスは画像の送信に対応していません。</translation>
    </message>
</context>
<context>
    <name>Composer</name>
    <message>
        <source>메시지</source>
        <translation>メッセージ</translation>
    </message>
    <message>
        <source>메시지를 보내요</source>
        <translation>メッセージを送信</translation>
    </message>
</context>
<context>
    <name>ConfirmDialog</name>
    <message>
        <source>취소</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>ConnectedHero</name>
    <message>
        <source>컴퓨터와 연결됐어요</source>
        <translation>このコンピュータに接続済み</translation>
    </message>
</context>
<context>
    <name>ContactEditor</name>
    <message>
        <source>새 연락처</source>
        <translation>新しい連絡先</translation>
    </message>
    <message>
        <source>연락처 편집</source>
        <translation>連絡先を編集</translation>
    </message>
    <message>
        <source>이름</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>전화번호</source>
        <translation>電話番号</translation>
    </message>
    <message>
        <source>전화번호 추가</source>
        <translation>電話番号を追加</translation>
    </message>
    <message>
        <source>이메일</source>
        <translation>メール</translation>
    </message>
    <message>
        <source>이메일 추가</source>
        <translation>メールを追加</translation>
    </message>
    <message>
        <source>회사</source>
        <translation>会社</translation>
    </message>
    <message>
        <source>메모</source>
        <translation>メモ</translation>
    </message>
    <message>
        <source>삭제 중…</source>
        <translation>削除中…</translation>
    </message>
    <message>
        <source>삭제</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>취소</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>저장 중…</source>
        <translation>保存中…</translation>
    </message>
    <message>
        <source>저장</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>이 연락처를 삭제할까요?</source>
        <translation>この連絡先を削除しますか？</translation>
    </message>
    <message>
        <source>휴대폰에서도 이 연락처가 삭제돼요. 이 작업은 되돌릴 수 없어요.</source>
        <translation>スマートフォンからもこの連絡先が削除されます。この操作は取り消せません。</translation>
    </message>
</context>
<context>
    <name>ContactFieldSection</name>
    <message>
        <source>이 항목을 지워요</source>
        <translation>この項目を削除します</translation>
    </message>
</context>
<context>
    <name>ContactsController</name>
    <message>
        <source>연락처를 불러오지 못했어요. 잠시 후 다시 시도해 주세요.</source>
        <translation>連絡先を読み込めませんでした。しばらくしてからもう一度お試しください。</translation>
    </message>
    <message>
        <source>휴대폰에 연락처를 저장하지 못했어요. 다시 시도해 주세요.</source>
        <translation>スマートフォンに連絡先を保存できませんでした。もう一度お試しください。</translation>
    </message>
    <message>
        <source>휴대폰에서 연락처를 삭제하지 못했어요. 다시 시도해 주세요.</source>
        <translation>スマートフォンから連絡先を削除できませんでした。もう一度お試しください。</translation>
    </message>
</context>
<context>
    <name>ContactsListPane</name>
    <message>
        <source>연락처를 불러오는 중…</source>
        <translation>連絡先を読み込み中…</translation>
    </message>
    <message>
        <source>연락처가 비어 있어요</source>
        <translation>連絡先がありません</translation>
    </message>
    <message>
        <source>오른쪽 위 ‘새 연락처’로 추가하거나, 새로고침으로 휴대폰 연락처를 불러오세요.</source>
        <translation>「新しい連絡先」で追加するか、再読み込みでスマートフォンの連絡先を読み込んでください。</translation>
    </message>
    <message>
        <source>이름 또는 번호 검색</source>
        <translation>名前または番号で検索</translation>
    </message>
    <message>
        <source>검색어를 지워요</source>
        <translation>検索語を消去します</translation>
    </message>
    <message numerus="yes">
        <source>%n명</source>
        <translation>
            <numerusform>%n件</numerusform>
        </translation>
    </message>
    <message>
        <source>연락처</source>
        <translation>連絡先</translation>
    </message>
</context>
<context>
    <name>ContactsView</name>
    <message>
        <source>새로고침</source>
        <translation>再読み込み</translation>
    </message>
    <message>
        <source>새 연락처</source>
        <translation>新しい連絡先</translation>
    </message>
    <message>
        <source>새 연락처 추가</source>
        <translation>新しい連絡先を追加</translation>
    </message>
    <message>
        <source>닫기</source>
        <translation>閉じる</translation>
    </message>
</context>
<context>
    <name>CropOverlay</name>
    <message>
        <source>드래그해서 자를 영역을 선택하세요</source>
        <translation>ドラッグして切り抜く範囲を選択してください</translation>
    </message>
</context>
<context>
    <name>DateTimeField</name>
    <message>
        <source>보낼 시각</source>
        <translation type="vanished">送信日時</translation>
    </message>
</context>
<context>
    <name>DateTimePicker</name>
    <message>
        <source>이전 달</source>
        <translation>前の月</translation>
    </message>
    <message>
        <source>다음 달</source>
        <translation>次の月</translation>
    </message>
    <message>
        <source>시각</source>
        <translation>時刻</translation>
    </message>
    <message>
        <source>분</source>
        <translation>分</translation>
    </message>
    <message>
        <source>오전/오후</source>
        <translation>午前/午後</translation>
    </message>
    <message>
        <source>시</source>
        <translation>時</translation>
    </message>
</context>
<context>
    <name>DetachedPlaceholder</name>
    <message>
        <source>별도 창에서 미러링 중이에요</source>
        <translation>別のウィンドウでミラーリングしています</translation>
    </message>
    <message>
        <source>이 창으로 가져오기</source>
        <translation>このウィンドウに戻す</translation>
    </message>
</context>
<context>
    <name>DetectedDevicesSection</name>
    <message>
        <source>감지된 기기</source>
        <translation>検出されたデバイス</translation>
    </message>
    <message>
        <source>연결</source>
        <translation>接続</translation>
    </message>
</context>
<context>
    <name>DeviceListView</name>
    <message>
        <source>내 휴대폰</source>
        <translation>マイスマホ</translation>
    </message>
    <message>
        <source>기기 추가</source>
        <translation>デバイスを追加</translation>
    </message>
    <message>
        <source>다른 휴대폰을 연결해요</source>
        <translation>別のスマホを接続します</translation>
    </message>
    <message>
        <source>기기에 연결할 수 없어요</source>
        <translation>デバイスに接続できません</translation>
    </message>
</context>
<context>
    <name>DeviceMenu</name>
    <message>
        <source>내장 마이크</source>
        <translation>内蔵マイク</translation>
    </message>
    <message>
        <source>외부 헤드셋</source>
        <translation>外部ヘッドセット</translation>
    </message>
</context>
<context>
    <name>DevicesSections</name>
    <message>
        <source>다른 기기</source>
        <translation>その他のデバイス</translation>
    </message>
</context>
<context>
    <name>Dialpad</name>
    <message>
        <source>연결된 폰</source>
        <translation>接続中のスマートフォン</translation>
    </message>
    <message>
        <source>내 휴대폰으로 전화를 걸어요</source>
        <translation>自分のスマートフォンから発信します</translation>
    </message>
    <message>
        <source>내 휴대폰으로 발신</source>
        <translation>自分のスマートフォンで発信</translation>
    </message>
    <message>
        <source>마지막 숫자를 지워요</source>
        <translation>最後の数字を消去します</translation>
    </message>
    <message>
        <source>이 번호로 전화를 걸까요?</source>
        <translation>この番号に発信しますか？</translation>
    </message>
    <message>
        <source>전화 걸기</source>
        <translation>発信</translation>
    </message>
    <message>
        <source>취소</source>
        <translation type="vanished">キャンセル</translation>
    </message>
</context>
<context>
    <name>DndBar</name>
    <message>
        <source>휴대폰 방해 금지</source>
        <translation>スマートフォンのおやすみモード</translation>
    </message>
    <message>
        <source>전체 받기</source>
        <translation>すべて受信</translation>
    </message>
    <message>
        <source>중요 알림만</source>
        <translation>重要な通知のみ</translation>
    </message>
    <message>
        <source>알람만</source>
        <translation>アラームのみ</translation>
    </message>
    <message>
        <source>모두 차단</source>
        <translation>すべてブロック</translation>
    </message>
    <message>
        <source>권한 필요</source>
        <translation>権限が必要</translation>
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
    <name>EthernetConfirmDialog</name>
    <message>
        <source>이더넷을 잠시 끌까요?</source>
        <translation>イーサネットを一時的にオフにしますか？</translation>
    </message>
    <message>
        <source>‘%1’ 네트워크를 끄면 폰 자동 검색이 다시 동작할 수 있어요. 검색이 끝나면 다시 켤 수 있어요.</source>
        <translation>「%1」ネットワークをオフにすると、スマホの自動検出が再び動作する場合があります。検出が終わったらまたオンにできます。</translation>
    </message>
    <message>
        <source>끄기</source>
        <translation>オフにする</translation>
    </message>
    <message>
        <source>취소</source>
        <translation type="vanished">キャンセル</translation>
    </message>
</context>
<context>
    <name>FileBrowserStore</name>
    <message>
        <source>휴대폰의 ‘%1’ 폴더로 보낼 파일을 선택하세요.</source>
        <translation>スマートフォンの‘%1’フォルダに送るファイルを選択してください。</translation>
    </message>
    <message>
        <source>‘%1’ 업로드 실패</source>
        <translation>‘%1’をアップロードできませんでした</translation>
    </message>
    <message>
        <source>‘%1’ 설치됨</source>
        <translation>‘%1’をインストールしました</translation>
    </message>
    <message>
        <source>‘%1’ 업로드됨</source>
        <translation>‘%1’をアップロードしました</translation>
    </message>
    <message>
        <source>‘%1’ 다운로드 폴더에 저장했어요</source>
        <translation>‘%1’をダウンロードフォルダに保存しました</translation>
    </message>
    <message>
        <source>‘%1’ 저장에 실패했어요</source>
        <translation>‘%1’を保存できませんでした</translation>
    </message>
    <message>
        <source>업로드</source>
        <translation>アップロード</translation>
    </message>
</context>
<context>
    <name>FileChoice</name>
    <message>
        <source>파일 열기</source>
        <translation>ファイルを開く</translation>
    </message>
    <message>
        <source>폴더 선택</source>
        <translation>フォルダを選択</translation>
    </message>
    <message>
        <source>다른 이름으로 저장</source>
        <translation>名前を付けて保存</translation>
    </message>
    <message>
        <source>열기</source>
        <translation>開く</translation>
    </message>
    <message>
        <source>선택</source>
        <translation>選択</translation>
    </message>
    <message>
        <source>저장</source>
        <translation>保存</translation>
    </message>
</context>
<context>
    <name>FileChooserWindow</name>
    <message>
        <source>상위 폴더</source>
        <translation>上のフォルダ</translation>
    </message>
    <message>
        <source>폴더 내용</source>
        <translation>フォルダの内容</translation>
    </message>
    <message>
        <source>이름</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>취소</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>‘%1’ 파일이 이미 있어요. 바꿀까요?</source>
        <translation>“%1”はすでにあります。置き換えますか？</translation>
    </message>
    <message>
        <source>바꾸면 원래 파일은 사라져요.</source>
        <translation>置き換えると元のファイルは失われます。</translation>
    </message>
    <message>
        <source>바꾸기</source>
        <translation>置き換える</translation>
    </message>
</context>
<context>
    <name>FileRow</name>
    <message>
        <source>폴더</source>
        <translation>フォルダ</translation>
    </message>
    <message>
        <source>링크</source>
        <translation>リンク</translation>
    </message>
    <message>
        <source>다운로드</source>
        <translation>ダウンロード</translation>
    </message>
    <message>
        <source>이 파일을 컴퓨터의 다운로드 폴더에 저장해요</source>
        <translation>このファイルをコンピュータのダウンロードフォルダに保存します</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>내부 저장공간</source>
        <translation>内部ストレージ</translation>
    </message>
    <message>
        <source>다운로드</source>
        <translation>ダウンロード</translation>
    </message>
    <message>
        <source>동영상</source>
        <translation>動画</translation>
    </message>
    <message>
        <source>음악</source>
        <translation>音楽</translation>
    </message>
    <message>
        <source>사진</source>
        <translation>写真</translation>
    </message>
    <message>
        <source>녹음</source>
        <translation>録音</translation>
    </message>
    <message>
        <source>카메라</source>
        <translation>カメラ</translation>
    </message>
    <message>
        <source>문서</source>
        <translation>書類</translation>
    </message>
    <message>
        <source>카카오톡 받은 파일</source>
        <translation>カカオトークで受け取ったファイル</translation>
    </message>
    <message>
        <source>벨소리</source>
        <translation>着信音</translation>
    </message>
    <message>
        <source>팟캐스트</source>
        <translation>ポッドキャスト</translation>
    </message>
    <message>
        <source>알림음</source>
        <translation>通知音</translation>
    </message>
    <message>
        <source>알람</source>
        <translation>アラーム</translation>
    </message>
    <message>
        <source>오디오북</source>
        <translation>オーディオブック</translation>
    </message>
    <message>
        <source>스크린샷</source>
        <translation>スクリーンショット</translation>
    </message>
</context>
<context>
    <name>FilesBreadcrumb</name>
    <message>
        <source>폴더 경로</source>
        <translation>フォルダのパス</translation>
    </message>
</context>
<context>
    <name>FilesDropHighlight</name>
    <message>
        <source>이 폴더로 업로드</source>
        <translation>このフォルダにアップロード</translation>
    </message>
</context>
<context>
    <name>FilesView</name>
    <message>
        <source>파일</source>
        <translation>ファイル</translation>
    </message>
    <message>
        <source>업로드</source>
        <translation>アップロード</translation>
    </message>
    <message>
        <source>이 폴더로 파일 보내기</source>
        <translation>このフォルダにファイルを送る</translation>
    </message>
    <message>
        <source>새로고침</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>이 폴더의 내용을 다시 불러와요</source>
        <translation>このフォルダの内容を再読み込みします</translation>
    </message>
    <message>
        <source>아직 연결된 기기가 없어요</source>
        <translation>まだ接続されたデバイスがありません</translation>
    </message>
    <message>
        <source>파일을 보려면 휴대폰을 먼저 연결해 주세요.</source>
        <translation>ファイルを見るには、まずスマートフォンを接続してください。</translation>
    </message>
    <message>
        <source>불러오는 중…</source>
        <translation>読み込み中…</translation>
    </message>
    <message>
        <source>폴더가 비어 있어요</source>
        <translation>フォルダは空です</translation>
    </message>
    <message>
        <source>이 폴더에는 아직 아무것도 없어요.</source>
        <translation>このフォルダにはまだ何もありません。</translation>
    </message>
    <message numerus="yes">
        <source>시스템 폴더 %n개 보기</source>
        <translation>
            <numerusform>システムフォルダを%n個表示</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FolderRow</name>
    <message>
        <source>저장 폴더</source>
        <translation>保存フォルダ</translation>
    </message>
    <message>
        <source>변경…</source>
        <translation>変更…</translation>
    </message>
</context>
<context>
    <name>GalleryCell</name>
    <message>
        <source>저장</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>이 사진을 다운로드 폴더에 저장해요</source>
        <translation>この写真をダウンロードフォルダに保存します</translation>
    </message>
    <message>
        <source>미리보기</source>
        <translation>プレビュー</translation>
    </message>
</context>
<context>
    <name>GalleryStore</name>
    <message>
        <source>날짜 없음</source>
        <translation>日付なし</translation>
    </message>
    <message>
        <source>저장하지 못했어요. 다시 시도해 주세요.</source>
        <translation>保存できませんでした。もう一度お試しください。</translation>
    </message>
    <message>
        <source>‘%1’ 폴더에 저장했어요</source>
        <translation>「%1」フォルダに保存しました</translation>
    </message>
    <message numerus="yes">
        <source>사진 %n장을 ‘%1’ 폴더에 저장했어요</source>
        <translation>
            <numerusform>写真%n枚を「%1」フォルダに保存しました</numerusform>
        </translation>
    </message>
    <message>
        <source>선택한 사진을 저장할 폴더를 고르세요.</source>
        <translation>選択した写真を保存するフォルダを選んでください。</translation>
    </message>
    <message>
        <source>여기에 저장</source>
        <translation>ここに保存</translation>
    </message>
</context>
<context>
    <name>GalleryView</name>
    <message>
        <source>갤러리</source>
        <translation>ギャラリー</translation>
    </message>
    <message>
        <source>선택</source>
        <translation>選択</translation>
    </message>
    <message>
        <source>여러 사진을 골라 한 번에 저장해요</source>
        <translation>複数の写真を選んでまとめて保存します</translation>
    </message>
    <message>
        <source>새로고침</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>휴대폰에서 사진을 다시 불러와요</source>
        <translation>スマートフォンから写真を読み込み直します</translation>
    </message>
    <message>
        <source>취소</source>
        <translation>キャンセル</translation>
    </message>
    <message numerus="yes">
        <source>저장 (%n)</source>
        <translation>
            <numerusform>保存 (%n)</numerusform>
        </translation>
    </message>
    <message>
        <source>‘%1’에 저장</source>
        <translation>「%1」に保存</translation>
    </message>
    <message>
        <source>다른 폴더에 저장…</source>
        <translation>別のフォルダに保存…</translation>
    </message>
    <message>
        <source>아직 연결된 기기가 없어요</source>
        <translation>まだ接続されたデバイスがありません</translation>
    </message>
    <message>
        <source>사진을 보려면 휴대폰을 먼저 연결해 주세요.</source>
        <translation>写真を見るには、まずスマートフォンを接続してください。</translation>
    </message>
    <message>
        <source>사진을 불러오는 중…</source>
        <translation>写真を読み込み中…</translation>
    </message>
    <message>
        <source>표시할 사진이 없어요</source>
        <translation>表示する写真がありません</translation>
    </message>
    <message>
        <source>휴대폰에서 사진을 찾지 못했어요.</source>
        <translation>スマートフォンに写真が見つかりませんでした。</translation>
    </message>
    <message numerus="yes">
        <source>사진 %n장</source>
        <translation>
            <numerusform>写真%n枚</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>HomeDashboard</name>
    <message>
        <source>갤러리에서 사진을 열어요</source>
        <translation>ギャラリーで写真を開きます</translation>
    </message>
    <message>
        <source>최근 사진</source>
        <translation>最近の写真</translation>
    </message>
    <message>
        <source>새 알림</source>
        <translation>新しい通知</translation>
    </message>
</context>
<context>
    <name>HomeLabels</name>
    <message>
        <source>연결됨</source>
        <translation>接続済み</translation>
    </message>
    <message>
        <source>오프라인</source>
        <translation>オフライン</translation>
    </message>
    <message>
        <source>인증 필요</source>
        <translation>承認が必要</translation>
    </message>
    <message>
        <source>부트로더</source>
        <translation>ブートローダー</translation>
    </message>
    <message>
        <source>복구 모드</source>
        <translation>リカバリーモード</translation>
    </message>
    <message>
        <source>사이드로드</source>
        <translation>サイドロード</translation>
    </message>
    <message>
        <source>호스트</source>
        <translation>ホスト</translation>
    </message>
    <message>
        <source>인증 중</source>
        <translation>承認中</translation>
    </message>
    <message>
        <source>알 수 없음</source>
        <translation>不明</translation>
    </message>
</context>
<context>
    <name>InputHint</name>
    <message>
        <source>우클릭=뒤로 · 터치패드 핀치=확대 · Ctrl+C/Ctrl+V=복사·붙여넣기</source>
        <translation>右クリック=戻る · タッチパッドでピンチ=拡大 · Ctrl+C/Ctrl+V=コピー·貼り付け</translation>
    </message>
    <message>
        <source>닫기</source>
        <translation>閉じる</translation>
    </message>
</context>
<context>
    <name>LanguagePicker</name>
    <message>
        <source>앱 언어</source>
        <translation>アプリの言語</translation>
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
        <translation>ウェブカメラ · マイク</translation>
    </message>
    <message>
        <source>메시지</source>
        <translation>メッセージ</translation>
    </message>
    <message>
        <source>전화·연락처</source>
        <translation>電話・連絡先</translation>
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
    <message>
        <source>최근 사진</source>
        <translation>最近の写真</translation>
    </message>
    <message>
        <source>갤러리 열기</source>
        <translation>ギャラリーを開く</translation>
    </message>
    <message>
        <source>최근 알림</source>
        <translation>最近の通知</translation>
    </message>
    <message>
        <source>모두 보기</source>
        <translation>すべて表示</translation>
    </message>
    <message>
        <source>배터리 확인 중</source>
        <translation>バッテリーを確認中</translation>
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
    <message>
        <source>설정…</source>
        <translation>設定…</translation>
    </message>
    <message>
        <source>업데이트 확인…</source>
        <translation>アップデートを確認…</translation>
    </message>
</context>
<context>
    <name>MediaPlayerPanel</name>
    <message>
        <source>재생 중</source>
        <translation>再生中</translation>
    </message>
    <message>
        <source>이전 곡으로 넘어가요</source>
        <translation>前の曲に戻ります</translation>
    </message>
    <message>
        <source>재생을 잠시 멈춰요</source>
        <translation>再生を一時停止します</translation>
    </message>
    <message>
        <source>재생을 다시 시작해요</source>
        <translation>再生を再開します</translation>
    </message>
    <message>
        <source>다음 곡으로 넘어가요</source>
        <translation>次の曲に進みます</translation>
    </message>
</context>
<context>
    <name>MediaView</name>
    <message>
        <source>미디어</source>
        <translation>メディア</translation>
    </message>
    <message>
        <source>재생 중인 미디어가 없어요</source>
        <translation>再生中のメディアはありません</translation>
    </message>
    <message>
        <source>휴대폰에서 음악이나 영상을 재생하면 여기에서 바로 제어할 수 있어요.</source>
        <translation>スマートフォンで音楽や動画を再生すると、ここからすぐに操作できます。</translation>
    </message>
</context>
<context>
    <name>MenuBarMenu</name>
    <message>
        <source>클립보드 기록</source>
        <translation>クリップボード履歴</translation>
    </message>
    <message>
        <source>창 열기</source>
        <translation>ウインドウを開く</translation>
    </message>
    <message>
        <source>Quorvanta 종료</source>
        <translation>Quorvanta を終了</translation>
    </message>
    <message>
        <source>폰으로 클립보드 보내기</source>
        <translation>クリップボードをスマホに送る</translation>
    </message>
    <message>
        <source>파일 폰으로 보내기…</source>
        <translation>ファイルをスマホに送る…</translation>
    </message>
    <message>
        <source>내 폰 찾기 (벨 울리기)</source>
        <translation>スマホを探す（鳴らす）</translation>
    </message>
    <message>
        <source>벨소리 끄기</source>
        <translation>着信音を止める</translation>
    </message>
    <message>
        <source>휴대폰 핫스팟 열기</source>
        <translation>スマホのテザリングを開く</translation>
    </message>
    <message>
        <source>방해 금지 끄기</source>
        <translation>おやすみモードをオフ</translation>
    </message>
    <message>
        <source>휴대폰 방해 금지 켜기</source>
        <translation>スマホのおやすみモードをオン</translation>
    </message>
    <message>
        <source>기록 지우기</source>
        <translation>履歴を消去</translation>
    </message>
    <message>
        <source>데스크톱 알림으로 받기</source>
        <translation>デスクトップ通知で受け取る</translation>
    </message>
    <message>
        <source>로그인 시 자동 실행</source>
        <translation>ログイン時に自動起動</translation>
    </message>
    <message>
        <source>연결된 기기 없음</source>
        <translation>接続中のデバイスなし</translation>
    </message>
    <message>
        <source>연결됨</source>
        <translation>接続済み</translation>
    </message>
    <message>
        <source>연결 중…</source>
        <translation>接続中…</translation>
    </message>
    <message>
        <source>휴대폰으로 보낼 파일을 선택하세요.</source>
        <translation>スマホに送るファイルを選択してください。</translation>
    </message>
    <message>
        <source>보내기</source>
        <translation>送る</translation>
    </message>
</context>
<context>
    <name>MessagesController</name>
    <message>
        <source>문자를 보내지 못했어요. 잠시 후 다시 시도해 주세요</source>
        <translation>メッセージを送信できませんでした。しばらくしてからもう一度お試しください</translation>
    </message>
</context>
<context>
    <name>MessagesPane</name>
    <message>
        <source>이름 또는 번호 검색</source>
        <translation>名前または番号を検索</translation>
    </message>
    <message>
        <source>대화</source>
        <translation>会話</translation>
    </message>
    <message>
        <source>검색 결과가 없어요</source>
        <translation>検索結果がありません</translation>
    </message>
    <message>
        <source>‘%1’와 일치하는 대화를 찾지 못했어요.</source>
        <translation>「%1」に一致する会話が見つかりませんでした。</translation>
    </message>
    <message>
        <source>아직 주고받은 문자가 없어요</source>
        <translation>まだメッセージのやり取りがありません</translation>
    </message>
    <message>
        <source>문자를 주고받으면 여기에 모여요.</source>
        <translation>送受信したメッセージがここに表示されます。</translation>
    </message>
    <message>
        <source>메시지 권한이 필요해요</source>
        <translation>メッセージの権限が必要です</translation>
    </message>
    <message>
        <source>문자를 보려면 휴대폰 Quorvanta 앱에서 ‘SMS’ 권한을 허용해 주세요.</source>
        <translation>メッセージを見るには、スマートフォンのQuorvantaアプリで「SMS」の権限を許可してください。</translation>
    </message>
    <message>
        <source>왼쪽에서 대화를 선택하세요</source>
        <translation>左側で会話を選択してください</translation>
    </message>
    <message>
        <source>주고받은 문자가 여기에 표시돼요. 오른쪽 위 ‘새 메시지’로 바로 보낼 수도 있어요.</source>
        <translation>送受信したメッセージがここに表示されます。右上の「新規メッセージ」からすぐに送信することもできます。</translation>
    </message>
    <message>
        <source>메시지</source>
        <translation>メッセージ</translation>
    </message>
    <message>
        <source>재난문자에는 답장할 수 없어요.</source>
        <translation>緊急速報には返信できません。</translation>
    </message>
</context>
<context>
    <name>MessagesView</name>
    <message>
        <source>메시지</source>
        <translation>メッセージ</translation>
    </message>
    <message>
        <source>예약 메시지</source>
        <translation>予約メッセージ</translation>
    </message>
    <message numerus="yes">
        <source>예약 메시지 %n건</source>
        <translation>
            <numerusform>予約メッセージ %n件</numerusform>
        </translation>
    </message>
    <message>
        <source>예약된 메시지</source>
        <translation>予約済みメッセージ</translation>
    </message>
    <message>
        <source>새 메시지</source>
        <translation>新規メッセージ</translation>
    </message>
    <message>
        <source>새 메시지 작성</source>
        <translation>新規メッセージを作成</translation>
    </message>
    <message>
        <source>내보내기</source>
        <translation>書き出す</translation>
    </message>
    <message>
        <source>문자 대화를 CSV 파일로 저장해요</source>
        <translation>メッセージの会話をCSVファイルに保存します</translation>
    </message>
</context>
<context>
    <name>MicInstallTutorial</name>
    <message>
        <source>설정에서 ‘폰을 다른 앱의 마이크로’를 켜면 설치가 시작돼요.</source>
        <translation>設定で「スマホをほかのアプリのマイクに」をオンにすると、インストールが始まります。</translation>
    </message>
    <message>
        <source>데스크톱의 소리 설정 ‘입력’에서도 ‘Quorvanta 마이크’를 고를 수 있어요.</source>
        <translation>デスクトップのサウンド設定の「入力」でも‘Quorvanta 마이크’を選べます。</translation>
    </message>
    <message>
        <source>이제 다른 앱의 마이크 목록에 ‘Quorvanta 마이크’가 떠요.</source>
        <translation>これで、ほかのアプリのマイク一覧に‘Quorvanta 마이크’が表示されます。</translation>
    </message>
    <message>
        <source>소리 설정에서 확인</source>
        <translation>サウンド設定で確認</translation>
    </message>
    <message>
        <source>안 보이면 오디오 재시작이 필요할 수 있어요(드물게 로그아웃/재부팅).</source>
        <translation>表示されない場合は、オーディオの再起動が必要なことがあります（まれにログアウト/再起動）。</translation>
    </message>
    <message>
        <source>설정</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>네트워크</source>
        <translation>ネットワーク</translation>
    </message>
    <message>
        <source>소리</source>
        <translation>サウンド</translation>
    </message>
    <message>
        <source>전원</source>
        <translation>電源</translation>
    </message>
    <message>
        <source>입력</source>
        <translation>入力</translation>
    </message>
    <message>
        <source>입력 장치</source>
        <translation>入力デバイス</translation>
    </message>
    <message>
        <source>마이크</source>
        <translation>マイク</translation>
    </message>
</context>
<context>
    <name>MicToggleRow</name>
    <message>
        <source>폰을 다른 앱의 마이크로</source>
        <translation>スマホをほかのアプリのマイクに</translation>
    </message>
</context>
<context>
    <name>MirrorControlBar</name>
    <message>
        <source>휴대폰 컨트롤</source>
        <translation>スマホのコントロール</translation>
    </message>
    <message>
        <source>뒤로</source>
        <translation>戻る</translation>
    </message>
    <message>
        <source>홈</source>
        <translation>ホーム</translation>
    </message>
    <message>
        <source>최근 앱</source>
        <translation>最近のアプリ</translation>
    </message>
    <message>
        <source>소리 켜기</source>
        <translation>ミュートを解除</translation>
    </message>
    <message>
        <source>음소거</source>
        <translation>ミュート</translation>
    </message>
</context>
<context>
    <name>MirrorSurfaceView</name>
    <message>
        <source>휴대폰 화면</source>
        <translation>スマホの画面</translation>
    </message>
</context>
<context>
    <name>MirrorView</name>
    <message>
        <source>화면 미러링</source>
        <translation>画面ミラーリング</translation>
    </message>
    <message>
        <source>스크린샷</source>
        <translation>スクリーンショット</translation>
    </message>
    <message>
        <source>폰 화면을 캡처해 컴퓨터에 저장하고 클립보드에 복사</source>
        <translation>スマホの画面をキャプチャしてコンピュータに保存し、クリップボードにコピー</translation>
    </message>
    <message>
        <source>녹화 정지</source>
        <translation>録画を停止</translation>
    </message>
    <message>
        <source>화면 녹화</source>
        <translation>画面を録画</translation>
    </message>
    <message>
        <source>녹화를 멈추고 컴퓨터에 저장</source>
        <translation>録画を停止してコンピュータに保存</translation>
    </message>
    <message>
        <source>폰 화면 녹화 시작 (최대 3분)</source>
        <translation>スマホの画面の録画を開始 (最大 3 分)</translation>
    </message>
    <message>
        <source>컨트롤 위치</source>
        <translation>コントロールの位置</translation>
    </message>
    <message>
        <source>뒤로·홈·최근 앱 컨트롤 막대의 위치를 바꿔요</source>
        <translation>戻る·ホーム·最近のアプリのコントロールバーの位置を変更します</translation>
    </message>
    <message>
        <source>아래쪽</source>
        <translation>下</translation>
    </message>
    <message>
        <source>오른쪽</source>
        <translation>右</translation>
    </message>
    <message>
        <source>새 창으로 열기</source>
        <translation>新しいウィンドウで開く</translation>
    </message>
    <message>
        <source>미러링을 별도 창으로 띄워요</source>
        <translation>ミラーリングを別のウィンドウで表示します</translation>
    </message>
    <message>
        <source>정지</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>화면 미러링을 정지해요</source>
        <translation>画面ミラーリングを停止します</translation>
    </message>
    <message>
        <source>화면 미러링 시작</source>
        <translation>画面ミラーリングを開始</translation>
    </message>
    <message>
        <source>폰 화면 미러링을 시작해요</source>
        <translation>スマホの画面のミラーリングを開始します</translation>
    </message>
    <message>
        <source>아직 연결된 기기가 없어요</source>
        <translation>まだ接続されたデバイスがありません</translation>
    </message>
    <message>
        <source>화면을 미러링하려면 휴대폰을 먼저 연결해 주세요. ‘기기’ 탭에서 무선으로 연결할 수 있어요.</source>
        <translation>画面をミラーリングするには、まずスマホを接続してください。「デバイス」タブからワイヤレスで接続できます。</translation>
    </message>
    <message>
        <source>%1 화면을 불러오는 중…</source>
        <translation>%1 の画面を読み込んでいます…</translation>
    </message>
    <message>
        <source>미러링을 시작하지 못했어요</source>
        <translation>ミラーリングを開始できませんでした</translation>
    </message>
    <message>
        <source>실시간</source>
        <translation>ライブ</translation>
    </message>
    <message>
        <source>녹화 %1</source>
        <translation>録画中 %1</translation>
    </message>
    <message>
        <source>취소</source>
        <translation>キャンセル</translation>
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
    <name>MmsImageView</name>
    <message>
        <source>사진</source>
        <translation>写真</translation>
    </message>
    <message>
        <source>사진을 불러오지 못했어요</source>
        <translation>写真を読み込めませんでした</translation>
    </message>
</context>
<context>
    <name>MockPhone</name>
    <message>
        <source>9:41</source>
        <translation>9:41</translation>
    </message>
</context>
<context>
    <name>MuteKeywordsPopup</name>
    <message>
        <source>음소거 키워드</source>
        <translation>ミュートキーワード</translation>
    </message>
    <message>
        <source>이 단어가 들어간 휴대폰 알림은 컴퓨터에 표시되지 않아요.</source>
        <translation>これらの語を含むスマートフォンの通知はこのコンピュータに表示されません。</translation>
    </message>
    <message>
        <source>지우기</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>이 음소거 키워드를 지워요</source>
        <translation>このミュートキーワードを削除します</translation>
    </message>
    <message>
        <source>아직 없어요</source>
        <translation>まだありません</translation>
    </message>
    <message>
        <source>키워드 추가</source>
        <translation>キーワードを追加</translation>
    </message>
    <message>
        <source>추가</source>
        <translation>追加</translation>
    </message>
</context>
<context>
    <name>NetworkWarningCard</name>
    <message>
        <source>여러 네트워크가 켜져 있어 자동 검색이 막힐 수 있어요</source>
        <translation>複数のネットワークがオンのため、自動検出が妨げられる場合があります</translation>
    </message>
    <message>
        <source>이더넷과 Wi‑Fi가 같은 네트워크에 함께 연결돼 있으면 폰이 자동으로 안 보일 수 있어요. 아래 방법으로 연결하세요.</source>
        <translation>イーサネットと Wi‑Fi が同じネットワークに同時に接続されていると、スマホが自動で表示されないことがあります。以下の方法で接続してください。</translation>
    </message>
    <message>
        <source>IP로 직접 연결</source>
        <translation>IP で直接接続</translation>
    </message>
    <message>
        <source>이더넷 끄고 검색</source>
        <translation>イーサネットをオフにして検索</translation>
    </message>
</context>
<context>
    <name>NotificationGroupCard</name>
    <message>
        <source>이 앱 알림 모두 지우기</source>
        <translation>このアプリの通知をすべて消去</translation>
    </message>
    <message>
        <source>간략히 보기</source>
        <translation>表示を減らす</translation>
    </message>
    <message numerus="yes">
        <source>+%n개 더보기</source>
        <translation>
            <numerusform>さらに%n件</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>NotificationGroupList</name>
    <message>
        <source>알림</source>
        <translation>通知</translation>
    </message>
</context>
<context>
    <name>NotificationItemRow</name>
    <message>
        <source>새 알림</source>
        <translation>新しい通知</translation>
    </message>
    <message>
        <source>폰에서 이 알림 열기</source>
        <translation>この通知をスマートフォンで開く</translation>
    </message>
    <message>
        <source>지우기</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>이 알림을 지워요</source>
        <translation>この通知を消去します</translation>
    </message>
    <message>
        <source>답장</source>
        <translation>返信</translation>
    </message>
    <message>
        <source>답장을 보내지 못했어요. 다시 보내 주세요.</source>
        <translation>返信を送信できませんでした。もう一度送信してください。</translation>
    </message>
    <message>
        <source>10분 미루기</source>
        <translation>10分後に再通知</translation>
    </message>
    <message>
        <source>1시간 미루기</source>
        <translation>1時間後に再通知</translation>
    </message>
    <message>
        <source>‘%1’ 알림 끄기</source>
        <translation>「%1」の通知をオフ</translation>
    </message>
    <message>
        <source>답장을 보냈어요</source>
        <translation>返信しました</translation>
    </message>
</context>
<context>
    <name>NotificationRows</name>
    <message>
        <source>폰 알림을 데스크톱 알림으로 받기</source>
        <translation>スマートフォンの通知をこのコンピュータで受け取る</translation>
    </message>
    <message>
        <source>데스크톱 알림 서버가 없어요</source>
        <translation>デスクトップの通知サーバーがありません</translation>
    </message>
    <message>
        <source>이 데스크톱에서 알림 서버가 실행되고 있지 않아 휴대폰·전화 알림이 컴퓨터에 뜨지 않아요. 데스크톱의 알림 기능을 켜 주세요.</source>
        <translation>このデスクトップでは通知サーバーが動いていないため、スマートフォンや通話の通知がこのコンピュータに表示されません。デスクトップの通知機能をオンにしてください。</translation>
    </message>
    <message>
        <source>시스템 설정에서 켜기</source>
        <translation>システム設定でオンにする</translation>
    </message>
    <message>
        <source>테스트 알림 보내기</source>
        <translation>テスト通知を送信</translation>
    </message>
    <message>
        <source>테스트 알림을 보내는 중…</source>
        <translation>テスト通知を送信中…</translation>
    </message>
    <message>
        <source>테스트 알림을 보냈어요. 화면에 알림이 떴는지 확인해 보세요.</source>
        <translation>テスト通知を送信しました。画面に通知が表示されたか確認してください。</translation>
    </message>
    <message>
        <source>데스크톱 알림 서버가 받지 않아 테스트 알림을 보내지 못했어요.</source>
        <translation>デスクトップの通知サーバーが受け付けなかったため、テスト通知を送信できませんでした。</translation>
    </message>
</context>
<context>
    <name>NotificationSettingsPopup</name>
    <message>
        <source>알림 설정</source>
        <translation>通知設定</translation>
    </message>
    <message>
        <source>폰 알림을 데스크톱 알림으로 받기</source>
        <translation>スマートフォンの通知をこのコンピュータで受け取る</translation>
    </message>
    <message>
        <source>배터리 부족·완충 알림</source>
        <translation>バッテリー残量低下・満充電の通知</translation>
    </message>
    <message>
        <source>충전 도달 알림</source>
        <translation>充電レベルの通知</translation>
    </message>
    <message>
        <source>충전 알림 기준: %1%</source>
        <translation>充電通知の基準: %1%</translation>
    </message>
    <message>
        <source>인증번호 자동 입력</source>
        <translation>認証コードを自動入力</translation>
    </message>
    <message>
        <source>문자로 온 인증번호를 지금 보고 있는 입력칸에 Ctrl+V로 바로 채워줘요.</source>
        <translation>SMSで届いた認証コードを、いま見ている入力欄にCtrl+Vで入力します。</translation>
    </message>
</context>
<context>
    <name>NotificationsController</name>
    <message>
        <source>휴대폰에서 알림을 지우지 못했어요</source>
        <translation>スマートフォンで通知を消去できませんでした</translation>
    </message>
</context>
<context>
    <name>NotificationsView</name>
    <message>
        <source>알림</source>
        <translation>通知</translation>
    </message>
    <message>
        <source>모두 지우기</source>
        <translation>すべて消去</translation>
    </message>
    <message>
        <source>폰의 모든 알림을 지웁니다</source>
        <translation>スマートフォンのすべての通知を消去します</translation>
    </message>
    <message>
        <source>음소거 키워드</source>
        <translation>ミュートキーワード</translation>
    </message>
    <message>
        <source>이 단어가 들어간 알림은 컴퓨터에 표시하지 않아요</source>
        <translation>これらの語を含む通知はこのコンピュータに表示しません</translation>
    </message>
    <message>
        <source>알림 설정</source>
        <translation>通知設定</translation>
    </message>
    <message>
        <source>배터리·충전·인증번호 자동 입력 등 알림 동작을 설정해요</source>
        <translation>バッテリー・充電・認証コード自動入力などの通知動作を設定します</translation>
    </message>
    <message>
        <source>새로고침</source>
        <translation>再読み込み</translation>
    </message>
    <message>
        <source>폰 알림 목록을 다시 불러와요</source>
        <translation>スマートフォンの通知一覧を再読み込みします</translation>
    </message>
    <message>
        <source>알림 접근 권한이 필요해요</source>
        <translation>通知へのアクセス権限が必要です</translation>
    </message>
    <message>
        <source>휴대폰 Quorvanta 앱에서 ‘알림 접근(Notification access)’을 허용하면 폰 알림이 여기에 바로 떠요.</source>
        <translation>スマートフォンのQuorvantaアプリで「通知へのアクセス(Notification access)」を許可すると、通知がすぐここに表示されます。</translation>
    </message>
    <message>
        <source>새 알림이 없어요</source>
        <translation>新しい通知はありません</translation>
    </message>
    <message>
        <source>휴대폰에 알림이 오면 여기에서 바로 확인할 수 있어요.</source>
        <translation>スマートフォンに通知が届くと、ここですぐに確認できます。</translation>
    </message>
    <message>
        <source>폰의 알림을 모두 지울까요?</source>
        <translation>スマートフォンの通知をすべて消去しますか?</translation>
    </message>
    <message>
        <source>휴대폰에 표시된 알림도 함께 사라져요. 이 작업은 되돌릴 수 없어요.</source>
        <translation>スマートフォンに表示されている通知も消えます。この操作は取り消せません。</translation>
    </message>
    <message>
        <source>취소</source>
        <translation type="vanished">キャンセル</translation>
    </message>
</context>
<context>
    <name>OnboardingGuideView</name>
    <message>
        <source>개발자 옵션 켜기</source>
        <translation>開発者向けオプションをオンにする</translation>
    </message>
    <message>
        <source>무선 디버깅 켜기</source>
        <translation>ワイヤレスデバッグをオンにする</translation>
    </message>
    <message>
        <source>QR 코드로 페어링</source>
        <translation>QRコードでペアリング</translation>
    </message>
    <message>
        <source>개발자 옵션 켜는 법</source>
        <translation>開発者向けオプションをオンにする方法</translation>
    </message>
    <message>
        <source>USB 없이 무선 연결을 쓰려면 한 번만 설정하면 됩니다.</source>
        <translation>USBなしでワイヤレス接続するには、一度だけ設定すれば完了です。</translation>
    </message>
    <message>
        <source>안내 창을 닫아요</source>
        <translation>ガイドを閉じます</translation>
    </message>
    <message>
        <source>닫기</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>이전</source>
        <translation>前へ</translation>
    </message>
    <message>
        <source>다음</source>
        <translation>次へ</translation>
    </message>
    <message>
        <source>자동 재생 중</source>
        <translation>自動再生中</translation>
    </message>
    <message>
        <source>이제 연결하기</source>
        <translation>今すぐ接続</translation>
    </message>
    <message>
        <source>설정 → 휴대전화 정보 → 소프트웨어 정보에서 ‘빌드 번호’를 7번 연속으로 누르세요.</source>
        <translation>設定 → デバイス情報 → ソフトウェア情報 で「ビルド番号」を7回続けてタップしてください。</translation>
    </message>
    <message>
        <source>설정 → 개발자 옵션 → ‘무선 디버깅’을 켜고, 현재 Wi-Fi에서 허용하세요.</source>
        <translation>設定 → 開発者向けオプション →「ワイヤレス デバッグ」をオンにして、今の Wi-Fi で許可してください。</translation>
    </message>
    <message>
        <source>‘QR 코드로 기기 페어링’을 눌러 Quorvanta가 보여주는 QR을 스캔하면 끝입니다.</source>
        <translation>「QR コードによるデバイスのペア設定」をタップして、Quorvanta が表示する QR コードをスキャンすれば完了です。</translation>
    </message>
</context>
<context>
    <name>PairScene</name>
    <message>
        <source>Quorvanta의 QR을 스캔하세요</source>
        <translation>QuorvantaのQRコードをスキャンしてください</translation>
    </message>
    <message>
        <source>무선 디버깅</source>
        <translation>ワイヤレス デバッグ</translation>
    </message>
    <message>
        <source>QR 코드로 기기 페어링</source>
        <translation>QR コードによるデバイスのペア設定</translation>
    </message>
    <message>
        <source>카메라로 QR 스캔</source>
        <translation>カメラで QR コードをスキャン</translation>
    </message>
    <message>
        <source>페어링 코드로 기기 페어링</source>
        <translation>ペア設定コードによるデバイスのペア設定</translation>
    </message>
    <message>
        <source>6자리 코드 입력</source>
        <translation>6 桁のコードを入力</translation>
    </message>
</context>
<context>
    <name>PairingManager</name>
    <message>
        <source>시간이 초과되었습니다. 폰의 ‘무선 디버깅 → QR 코드로 기기 페어링’에서 이 QR을 스캔했는지, 같은 Wi-Fi인지 확인하세요.</source>
        <translation>タイムアウトしました。スマホの「ワイヤレス デバッグ → QR コードによるデバイスのペア設定」でこの QR コードをスキャンしたか、同じ Wi-Fi に接続しているか確認してください。</translation>
    </message>
    <message>
        <source>페어링은 완료됐습니다. 폰의 무선 디버깅 메인 화면에 표시된 IP:포트로 ‘직접 연결’해 주세요.</source>
        <translation>ペアリングは完了しました。スマホのワイヤレス デバッグのメイン画面に表示された IP:ポートで「直接接続」してください。</translation>
    </message>
    <message>
        <source>페어링 성공! 폰의 무선 디버깅 메인 화면에 보이는 IP:포트를 아래 ‘직접 연결’에 입력해 연결을 완료하세요.</source>
        <translation>ペアリングに成功しました！スマホのワイヤレス デバッグのメイン画面に表示されている IP:ポートを下の「直接接続」に入力して、接続を完了してください。</translation>
    </message>
</context>
<context>
    <name>PairingStatusLine</name>
    <message>
        <source>대기 중</source>
        <translation>待機中</translation>
    </message>
    <message>
        <source>QR 스캔을 기다리는 중… 폰에서 QR 코드를 스캔하세요.</source>
        <translation>QR コードのスキャンを待っています… スマホで QR コードをスキャンしてください。</translation>
    </message>
    <message>
        <source>페어링 중…</source>
        <translation>ペアリング中…</translation>
    </message>
    <message>
        <source>연결 중…</source>
        <translation>接続中…</translation>
    </message>
    <message>
        <source>연결됨: %1. 기기 목록에 표시됩니다.</source>
        <translation>接続しました: %1。デバイス一覧に表示されます。</translation>
    </message>
    <message>
        <source>다시 시도</source>
        <translation>再試行</translation>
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
    <name>PhoneOriginCallGlyph</name>
    <message>
        <source>내 휴대폰으로 발신</source>
        <translation>自分のスマートフォンで発信</translation>
    </message>
</context>
<context>
    <name>PhotoChooser</name>
    <message>
        <source>이미지</source>
        <translation>画像</translation>
    </message>
    <message>
        <source>첨부할 사진을 고르세요.</source>
        <translation>添付する写真を選んでください。</translation>
    </message>
    <message>
        <source>첨부</source>
        <translation>添付</translation>
    </message>
</context>
<context>
    <name>PhotoPreview</name>
    <message>
        <source>편집됨</source>
        <translation>編集済み</translation>
    </message>
    <message>
        <source>저장</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>이 사진을 컴퓨터나 휴대폰에 저장해요</source>
        <translation>この写真をコンピュータまたはスマートフォンに保存します</translation>
    </message>
    <message>
        <source>컴퓨터에 저장</source>
        <translation>コンピュータに保存</translation>
    </message>
    <message>
        <source>휴대폰에 저장</source>
        <translation>スマートフォンに保存</translation>
    </message>
    <message>
        <source>미리보기를 닫아요</source>
        <translation>プレビューを閉じます</translation>
    </message>
    <message>
        <source>이전 사진 (←)</source>
        <translation>前の写真 (←)</translation>
    </message>
    <message>
        <source>다음 사진 (→)</source>
        <translation>次の写真 (→)</translation>
    </message>
    <message>
        <source>축소</source>
        <translation>縮小</translation>
    </message>
    <message>
        <source>원래 크기</source>
        <translation>実際のサイズ</translation>
    </message>
    <message>
        <source>확대</source>
        <translation>拡大</translation>
    </message>
    <message>
        <source>왼쪽으로 회전</source>
        <translation>左に回転</translation>
    </message>
    <message>
        <source>오른쪽으로 회전</source>
        <translation>右に回転</translation>
    </message>
    <message>
        <source>좌우 반전</source>
        <translation>左右反転</translation>
    </message>
    <message>
        <source>자르기</source>
        <translation>切り抜き</translation>
    </message>
    <message>
        <source>취소</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>자르기 적용</source>
        <translation>切り抜きを適用</translation>
    </message>
</context>
<context>
    <name>PhotoSaver</name>
    <message>
        <source>휴대폰 ‘Pictures/Quorvanta’에 %1×%2 크기로 줄여 저장했어요</source>
        <translation>%1×%2 に縮小してスマートフォンの「Pictures/Quorvanta」に保存しました</translation>
    </message>
    <message>
        <source>‘%1’ 폴더에 %2×%3 크기로 줄여 저장했어요</source>
        <translation>%2×%3 に縮小して「%1」フォルダに保存しました</translation>
    </message>
    <message>
        <source>휴대폰 ‘Pictures/Quorvanta’에 저장했어요</source>
        <translation>スマートフォンの「Pictures/Quorvanta」に保存しました</translation>
    </message>
    <message>
        <source>휴대폰에 저장하지 못했어요.</source>
        <translation>スマートフォンに保存できませんでした。</translation>
    </message>
    <message>
        <source>저장하지 못했어요. 다시 시도해 주세요.</source>
        <translation>保存できませんでした。もう一度お試しください。</translation>
    </message>
    <message>
        <source>‘%1’ 폴더에 저장했어요</source>
        <translation>「%1」フォルダに保存しました</translation>
    </message>
    <message>
        <source>저장하지 못했어요.</source>
        <translation>保存できませんでした。</translation>
    </message>
</context>
<context>
    <name>PopoutMirrorView</name>
    <message>
        <source>화면을 불러오는 중</source>
        <translation>画面を読み込んでいます</translation>
    </message>
    <message>
        <source>다시 시작</source>
        <translation>もう一度開始</translation>
    </message>
    <message>
        <source>미러링을 시작하지 못했어요</source>
        <translation>ミラーリングを開始できませんでした</translation>
    </message>
    <message>
        <source>앱으로 가져오기</source>
        <translation>アプリに戻す</translation>
    </message>
</context>
<context>
    <name>QrPanel</name>
    <message>
        <source>페어링 QR 코드</source>
        <translation>ペアリング用 QR コード</translation>
    </message>
    <message>
        <source>기기에서 설정 → 개발자 옵션 → ‘무선 디버깅’을 켭니다.</source>
        <translation>デバイスで 設定 → 開発者向けオプション →「ワイヤレス デバッグ」をオンにします。</translation>
    </message>
    <message>
        <source>‘QR 코드로 기기 페어링’을 누릅니다.</source>
        <translation>「QR コードによるデバイスのペア設定」をタップします。</translation>
    </message>
    <message>
        <source>왼쪽 QR 코드를 스캔합니다. 자동으로 페어링·연결됩니다.</source>
        <translation>左の QR コードをスキャンします。自動でペアリング·接続されます。</translation>
    </message>
    <message>
        <source>개발자 옵션이 없으면: 설정 → 휴대전화 정보 → ‘빌드 번호’를 7번 탭하세요.</source>
        <translation>開発者向けオプションがない場合: 設定 → デバイス情報 →「ビルド番号」を7回タップしてください。</translation>
    </message>
</context>
<context>
    <name>QuickActions</name>
    <message>
        <source>보내기</source>
        <translation>送信</translation>
    </message>
    <message>
        <source>스크린샷을 저장했어요</source>
        <translation>スクリーンショットを保存しました</translation>
    </message>
    <message>
        <source>스크린샷을 찍지 못했어요</source>
        <translation>スクリーンショットを撮れませんでした</translation>
    </message>
    <message>
        <source>보낼 내용이 없어요</source>
        <translation>送信する内容がありません</translation>
    </message>
    <message>
        <source>클립보드를 폰으로 보냈어요</source>
        <translation>クリップボードをスマートフォンに送信しました</translation>
    </message>
    <message>
        <source>클립보드를 보내지 못했어요</source>
        <translation>クリップボードを送信できませんでした</translation>
    </message>
    <message>
        <source>파일을 폰으로 보냈어요</source>
        <translation>ファイルをスマートフォンに送信しました</translation>
    </message>
    <message>
        <source>파일을 보내지 못했어요</source>
        <translation>ファイルを送信できませんでした</translation>
    </message>
    <message>
        <source>전체 받기</source>
        <translation>すべて受信</translation>
    </message>
    <message>
        <source>중요 알림만</source>
        <translation>重要な通知のみ</translation>
    </message>
    <message>
        <source>알람만</source>
        <translation>アラームのみ</translation>
    </message>
    <message>
        <source>모두 차단</source>
        <translation>すべてブロック</translation>
    </message>
    <message>
        <source>휴대폰으로 보낼 파일을 선택하세요.</source>
        <translation>スマホに送るファイルを選んでください。</translation>
    </message>
</context>
<context>
    <name>QuickActionsGrid</name>
    <message>
        <source>빠른 작업</source>
        <translation>クイック操作</translation>
    </message>
    <message>
        <source>벨소리 끄기</source>
        <translation>着信音を止める</translation>
    </message>
    <message>
        <source>내 폰 찾기</source>
        <translation>スマートフォンを探す</translation>
    </message>
    <message>
        <source>스크린샷</source>
        <translation>スクリーンショット</translation>
    </message>
    <message>
        <source>클립보드 보내기</source>
        <translation>クリップボードを送信</translation>
    </message>
    <message>
        <source>핫스팟</source>
        <translation>テザリング</translation>
    </message>
    <message>
        <source>방해 금지</source>
        <translation>おやすみモード</translation>
    </message>
    <message>
        <source>파일 보내기</source>
        <translation>ファイルを送信</translation>
    </message>
</context>
<context>
    <name>QuickReplyManageView</name>
    <message>
        <source>빠른 답장 관리</source>
        <translation>クイック返信の管理</translation>
    </message>
    <message>
        <source>닫아요</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>빠른 답장</source>
        <translation>クイック返信</translation>
    </message>
    <message>
        <source>삭제</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>새 답장 추가</source>
        <translation>新しい返信を追加</translation>
    </message>
    <message>
        <source>추가</source>
        <translation>追加</translation>
    </message>
</context>
<context>
    <name>QuickReplyMenu</name>
    <message>
        <source>빠른 답장</source>
        <translation>クイック返信</translation>
    </message>
    <message>
        <source>빠른 답장 관리…</source>
        <translation>クイック返信の管理…</translation>
    </message>
</context>
<context>
    <name>QuickReplyStore</name>
    <message>
        <source>네, 알겠습니다 👍</source>
        <translation>はい、了解です 👍</translation>
    </message>
    <message>
        <source>지금 통화 가능해요</source>
        <translation>今なら通話できます</translation>
    </message>
    <message>
        <source>곧 도착해요</source>
        <translation>もうすぐ着きます</translation>
    </message>
    <message>
        <source>회의 중이라 나중에 연락드릴게요</source>
        <translation>会議中なので後で連絡します</translation>
    </message>
    <message>
        <source>확인했어요. 감사합니다!</source>
        <translation>確認しました。ありがとうございます！</translation>
    </message>
</context>
<context>
    <name>RecipientList</name>
    <message>
        <source>‘%1’ 추가</source>
        <translation>「%1」を追加</translation>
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
    <name>ScheduleStore</name>
    <message>
        <source>저장된 예약 메시지를 읽지 못해 따로 보관했어요: %1</source>
        <translation>保存された予約メッセージを読み込めなかったため、別に保管しました: %1</translation>
    </message>
    <message>
        <source>저장된 예약 메시지를 읽지 못했어요. 새 예약은 저장되지 않아요: %1</source>
        <translation>保存された予約メッセージを読み込めませんでした。新しい予約は保存されません: %1</translation>
    </message>
    <message>
        <source>예약 메시지를 저장할 수 없어 보내지 못하고 있어요: %1</source>
        <translation>予約メッセージを保存できないため、送信できていません: %1</translation>
    </message>
</context>
<context>
    <name>ScheduledListView</name>
    <message>
        <source>예약된 메시지</source>
        <translation>予約済みメッセージ</translation>
    </message>
    <message>
        <source>닫아요</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>예약된 메시지가 없어요</source>
        <translation>予約済みのメッセージはありません</translation>
    </message>
    <message>
        <source>새 메시지에서 ‘나중에 보내기’로 보낼 시각을 정할 수 있어요.</source>
        <translation>新規メッセージの「あとで送信」で送信時刻を指定できます。</translation>
    </message>
</context>
<context>
    <name>ScheduledMessage</name>
    <message>
        <source>휴대폰이 보냈다고 확인해 주지 않았어요</source>
        <translation>スマートフォンから送信の確認がありませんでした</translation>
    </message>
    <message>
        <source>보내는 중에 앱이 종료되어 보냈는지 알 수 없어요</source>
        <translation>送信中にアプリが終了したため、送信されたかどうか分かりません</translation>
    </message>
</context>
<context>
    <name>ScheduledRow</name>
    <message>
        <source>다시 보내기</source>
        <translation>再送信</translation>
    </message>
    <message>
        <source>예약 취소</source>
        <translation>予約をキャンセル</translation>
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
    <name>SearchField</name>
    <message>
        <source>검색어를 지워요</source>
        <translation>検索語を消去</translation>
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
    <name>ServerLaunch</name>
    <message>
        <source>휴대폰에서 실행할 미러링 서버 파일이 설치되어 있지 않아요. Quorvanta를 다시 설치해 주세요.</source>
        <translation>スマホで実行するミラーリングサーバーのファイルがインストールされていません。Quorvantaを再インストールしてください。</translation>
    </message>
</context>
<context>
    <name>SettingsActions</name>
    <message>
        <source>이 폴더 사용</source>
        <translation>このフォルダを使う</translation>
    </message>
    <message>
        <source>시스템 기본</source>
        <translation>システムのデフォルト</translation>
    </message>
</context>
<context>
    <name>SettingsHubView</name>
    <message>
        <source>설정</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>일반</source>
        <translation>一般</translation>
    </message>
    <message>
        <source>컴퓨터를 켜면 Quorvanta가 자동 실행돼 연결을 유지해요. 창을 닫아도 시스템 트레이에 남아요.</source>
        <translation>ログインするとQuorvantaが自動で起動して接続を保ちます。ウインドウを閉じてもシステムトレイに残ります。</translation>
    </message>
    <message>
        <source>로그인 시 자동 실행</source>
        <translation>ログイン時に起動</translation>
    </message>
    <message>
        <source>백그라운드 연결</source>
        <translation>バックグラウンド接続</translation>
    </message>
    <message>
        <source>항상 켜짐</source>
        <translation>常にオン</translation>
    </message>
    <message>
        <source>알림</source>
        <translation>通知</translation>
    </message>
    <message>
        <source>‘테스트 알림 보내기’를 눌렀을 때 컴퓨터에 배너가 뜨면 휴대폰·전화 알림도 정상 표시돼요. 배터리·충전·인증번호 자동 입력·방해 금지 같은 알림 동작은 ‘알림’ 탭의 ‘알림 설정’에서 바꿀 수 있어요.</source>
        <translation>「テスト通知を送信」を押してバナーが表示されれば、スマートフォンや通話の通知も正しく表示されます。バッテリー・充電・認証コードの自動入力・おやすみモードなどの動作は「通知」タブの「通知設定」で変更できます。</translation>
    </message>
    <message>
        <source>클립보드</source>
        <translation>クリップボード</translation>
    </message>
    <message>
        <source>컴퓨터에서 복사한 텍스트·이미지가 휴대폰으로, 휴대폰에서 복사한 텍스트가 컴퓨터로 자동 전달돼요. 휴대폰 사진은 공유 메뉴의 ‘컴퓨터로 보내기’ 또는 빠른 설정 타일로 보낼 수 있어요.</source>
        <translation>ここでコピーしたテキスト・画像はスマートフォンへ、スマートフォンでコピーしたテキストはここへ自動で送られます。スマートフォンの写真は共有メニューの「コンピュータに送る」またはクイック設定タイルで送れます。</translation>
    </message>
    <message>
        <source>클립보드 자동 공유</source>
        <translation>クリップボードを自動共有</translation>
    </message>
    <message>
        <source>소리</source>
        <translation>サウンド</translation>
    </message>
    <message>
        <source>미러링 중 휴대폰에서 재생되는 음악·영상 소리가 컴퓨터 스피커로 나와요. 켜고 끄기는 다음 미러링부터 적용되고, 미러링 화면의 스피커 버튼으로 바로 음소거할 수 있어요.</source>
        <translation>ミラーリング中にスマートフォンで再生される音楽・動画の音がこのコンピュータのスピーカーから出ます。オン・オフは次のミラーリングから適用され、ミラーリング画面のスピーカーボタンですぐに消音できます。</translation>
    </message>
    <message>
        <source>폰 소리를 컴퓨터로 듣기</source>
        <translation>スマートフォンの音をこのコンピュータで聞く</translation>
    </message>
    <message>
        <source>사진</source>
        <translation>写真</translation>
    </message>
    <message>
        <source>새 사진 자동 가져오기</source>
        <translation>新しい写真を自動で読み込む</translation>
    </message>
    <message>
        <source>언어</source>
        <translation>言語</translation>
    </message>
    <message>
        <source>기본값은 시스템 언어예요. 바꾸면 앱이 자동으로 다시 시작돼요.</source>
        <translation>デフォルトはシステムの言語です。変更するとアプリが自動で再起動します。</translation>
    </message>
    <message>
        <source>업데이트</source>
        <translation>アップデート</translation>
    </message>
    <message>
        <source>하루에 한 번 자동으로 새 버전을 확인해요. 지금 바로 확인하려면 ‘업데이트 확인…’을 누르세요.</source>
        <translation>1日に1回、新しいバージョンを自動で確認します。今すぐ確認するには「アップデートを確認…」を押してください。</translation>
    </message>
    <message>
        <source>이 빌드에는 업데이트 확인이 설정되어 있지 않아요. 새 버전은 이 앱을 받은 곳에서 확인하세요.</source>
        <translation>このビルドではアップデートの確認が設定されていません。新しいバージョンはこのアプリを入手した場所で確認してください。</translation>
    </message>
    <message>
        <source>현재 버전</source>
        <translation>現在のバージョン</translation>
    </message>
    <message>
        <source>지원</source>
        <translation>サポート</translation>
    </message>
    <message>
        <source>문제가 생기면 진단 정보와 함께 보내주세요. 버전·연결 상태·최근 로그가 자동으로 수집돼 원인을 빨리 찾는 데 도움이 돼요.</source>
        <translation>問題が起きたら診断情報と一緒に送ってください。バージョン・接続状態・最近のログが自動で収集され、原因をすばやく見つけるのに役立ちます。</translation>
    </message>
    <message>
        <source>버그 리포트 보내기</source>
        <translation>バグレポートを送信</translation>
    </message>
    <message>
        <source>버그 리포트를 보냈어요. 고마워요!</source>
        <translation>バグレポートを送信しました。ありがとうございます！</translation>
    </message>
    <message>
        <source>버그 리포트를 보내는 중…</source>
        <translation>バグレポートを送信中…</translation>
    </message>
    <message>
        <source>버그 리포트를 받는 곳에서 받지 않았어요. 다시 보내 주세요.</source>
        <translation>バグレポートは送信先で受け付けられませんでした。もう一度送信してください。</translation>
    </message>
    <message>
        <source>버그 리포트를 아직 보내지 못했어요. 저장해 두었다가 다음에 Quorvanta를 시작할 때 다시 보내요.</source>
        <translation>バグレポートはまだ送信できていません。保存しておき、次回Quorvantaを起動したときに再送信します。</translation>
    </message>
</context>
<context>
    <name>SettingsPrograms</name>
    <message>
        <source>%1을 열 프로그램이 이 컴퓨터에 없어요. 데스크톱의 설정 앱에서 직접 열어 주세요.</source>
        <translation>このコンピュータには%1を開くプログラムがありません。デスクトップの設定アプリから直接開いてください。</translation>
    </message>
    <message>
        <source>%1을 열지 못했어요. 데스크톱의 설정 앱에서 직접 열어 주세요.</source>
        <translation>%1を開けませんでした。デスクトップの設定アプリから直接開いてください。</translation>
    </message>
    <message>
        <source>카메라 설정</source>
        <translation>カメラ設定</translation>
    </message>
    <message>
        <source>소리 설정</source>
        <translation>サウンド設定</translation>
    </message>
    <message>
        <source>알림 설정</source>
        <translation>通知設定</translation>
    </message>
</context>
<context>
    <name>SettingsView</name>
    <message>
        <source>컴퓨터를 켜면 Quorvanta가 자동으로 실행돼 휴대폰과 연결을 유지해요.</source>
        <translation>ログインするとQuorvantaが自動で起動し、スマートフォンとの接続を保ちます。</translation>
    </message>
    <message>
        <source>로그인 시 자동 실행</source>
        <translation>ログイン時に起動</translation>
    </message>
    <message>
        <source>창을 닫아도 시스템 트레이에 남아 휴대폰과 연결을 유지해요. 완전히 끄려면 시스템 트레이에서 종료하세요.</source>
        <translation>ウインドウを閉じてもシステムトレイに残り、スマートフォンとの接続を保ちます。完全に終了するにはシステムトレイから終了してください。</translation>
    </message>
    <message>
        <source>백그라운드 연결</source>
        <translation>バックグラウンド接続</translation>
    </message>
    <message>
        <source>항상 켜짐</source>
        <translation>常にオン</translation>
    </message>
    <message>
        <source>업데이트</source>
        <translation>アップデート</translation>
    </message>
    <message>
        <source>하루에 한 번 자동으로 새 버전을 확인해요. 지금 바로 확인하려면 ‘업데이트 확인…’을 누르세요.</source>
        <translation>1日に1回、新しいバージョンを自動で確認します。今すぐ確認するには「アップデートを確認…」を押してください。</translation>
    </message>
    <message>
        <source>이 빌드에는 업데이트 확인이 설정되어 있지 않아요. 새 버전은 이 앱을 받은 곳에서 확인하세요.</source>
        <translation>このビルドではアップデートの確認が設定されていません。新しいバージョンはこのアプリを入手した場所で確認してください。</translation>
    </message>
    <message>
        <source>현재 버전</source>
        <translation>現在のバージョン</translation>
    </message>
    <message>
        <source>알림</source>
        <translation>通知</translation>
    </message>
    <message>
        <source>‘테스트 알림 보내기’를 눌렀을 때 컴퓨터에 배너가 뜨면 휴대폰·전화 알림도 정상적으로 표시돼요.</source>
        <translation>「テスト通知を送信」を押してバナーが表示されれば、スマートフォンや通話の通知も正しく表示されます。</translation>
    </message>
    <message>
        <source>클립보드</source>
        <translation>クリップボード</translation>
    </message>
    <message>
        <source>컴퓨터에서 복사한 텍스트·이미지가 휴대폰으로, 휴대폰에서 복사한 텍스트가 컴퓨터로 자동 전달돼요. 휴대폰 사진은 공유 메뉴에서 ‘컴퓨터로 보내기’를 누르면 컴퓨터 클립보드로 들어와요.</source>
        <translation>ここでコピーしたテキスト・画像はスマートフォンへ、スマートフォンでコピーしたテキストはここへ自動で送られます。スマートフォンの写真は共有メニューで「コンピュータに送る」を押すとこのクリップボードに入ります。</translation>
    </message>
    <message>
        <source>클립보드 자동 공유</source>
        <translation>クリップボードを自動共有</translation>
    </message>
    <message>
        <source>사진</source>
        <translation>写真</translation>
    </message>
    <message>
        <source>휴대폰에서 새로 찍은 사진·스크린샷을 컴퓨터의 ‘사진/Quorvanta’ 폴더로 자동으로 가져와요. ‘저장 폴더’는 갤러리에서 사진을 내려받을 위치예요.</source>
        <translation>スマートフォンで新しく撮った写真・スクリーンショットを「ピクチャ/Quorvanta」フォルダに自動で読み込みます。「保存フォルダ」はギャラリーから写真をダウンロードする場所です。</translation>
    </message>
    <message>
        <source>새 사진 자동 가져오기</source>
        <translation>新しい写真を自動で読み込む</translation>
    </message>
    <message>
        <source>기본값은 시스템 언어예요. 언어를 바꾸면 적용을 위해 앱이 자동으로 다시 시작돼요.</source>
        <translation>デフォルトはシステムの言語です。言語を変えると、適用のためにアプリが自動で再起動します。</translation>
    </message>
    <message>
        <source>일반</source>
        <translation>一般</translation>
    </message>
    <message>
        <source>연동</source>
        <translation>連携</translation>
    </message>
    <message>
        <source>언어</source>
        <translation>言語</translation>
    </message>
</context>
<context>
    <name>SettingsWindow</name>
    <message>
        <source>설정</source>
        <translation>設定</translation>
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
    <message numerus="yes">
        <source>휴대폰 %n대 연결됨</source>
        <translation>
            <numerusform>スマホ%n台に接続済み</numerusform>
        </translation>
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
        <source>아직 클립보드에 복사되지 않았어요 · 복사를 눌러 주세요</source>
        <translation>まだクリップボードにコピーされていません · 「コピー」を押してください</translation>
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
    <message numerus="yes">
        <source>휴대폰에서 사진 %n장을 가져왔어요</source>
        <translation>
            <numerusform>スマホから写真を%n枚取り込みました</numerusform>
        </translation>
    </message>
    <message>
        <source>테스트 알림</source>
        <translation>テスト通知</translation>
    </message>
    <message>
        <source>이 알림이 보이면 휴대폰 알림도 컴퓨터에 표시돼요.</source>
        <translation>この通知が見えれば、スマホの通知もこのコンピュータに表示されます。</translation>
    </message>
</context>
<context>
    <name>TextFileExport</name>
    <message>
        <source>파일을 저장하지 못했어요: %1</source>
        <translation>ファイルを保存できませんでした: %1</translation>
    </message>
</context>
<context>
    <name>TutorialFlow</name>
    <message>
        <source>이전</source>
        <translation>前へ</translation>
    </message>
    <message>
        <source>다음</source>
        <translation>次へ</translation>
    </message>
</context>
<context>
    <name>TutorialHubView</name>
    <message>
        <source>튜토리얼</source>
        <translation>チュートリアル</translation>
    </message>
    <message>
        <source>막히는 부분이 있나요? 단계별 애니메이션을 따라 하면 돼요. 언제든 여기서 다시 볼 수 있어요.</source>
        <translation>どこかでつまずきましたか？ステップごとのアニメーションに沿って進めてください。いつでもここで見直せます。</translation>
    </message>
</context>
<context>
    <name>Tutorials</name>
    <message>
        <source>휴대폰 연결하기</source>
        <translation>スマホを接続する</translation>
    </message>
    <message>
        <source>개발자 옵션 → 무선 디버깅 → QR 코드로 한 번에 연결해요.</source>
        <translation>開発者向けオプション → ワイヤレス デバッグ → QR コードで一度に接続します。</translation>
    </message>
    <message>
        <source>폰을 웹캠으로 켜기</source>
        <translation>スマホをウェブカメラにする</translation>
    </message>
    <message>
        <source>‘웹캠·마이크로 사용’을 누르고 화상 통화 앱의 카메라 목록에서 ‘Quorvanta 카메라’를 고르면 돼요.</source>
        <translation>「ウェブカメラ・マイクとして使う」を押して、ビデオ通話アプリのカメラ一覧で‘Quorvanta 카메라’を選ぶだけです。</translation>
    </message>
    <message>
        <source>폰을 마이크로 켜기</source>
        <translation>スマホをマイクにする</translation>
    </message>
    <message>
        <source>스위치 한 번이면 ‘Quorvanta 마이크’가 다른 앱과 소리 설정의 마이크 목록에 떠요.</source>
        <translation>スイッチひとつで、‘Quorvanta 마이크’がほかのアプリとサウンド設定のマイク一覧に表示されます。</translation>
    </message>
</context>
<context>
    <name>UpdateAlert</name>
    <message>
        <source>업데이트</source>
        <translation>アップデート</translation>
    </message>
    <message>
        <source>새 버전 Quorvanta %1이(가) 나왔어요. 릴리스 페이지에서 내려받을 수 있어요.</source>
        <translation>新しいバージョン Quorvanta %1 が公開されました。リリースページからダウンロードできます。</translation>
    </message>
    <message>
        <source>Quorvanta %1은(는) 최신 버전이에요.</source>
        <translation>Quorvanta %1 は最新バージョンです。</translation>
    </message>
    <message>
        <source>닫기</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>릴리스 페이지 열기</source>
        <translation>リリースページを開く</translation>
    </message>
</context>
<context>
    <name>Updater</name>
    <message>
        <source>업데이트 정보를 받지 못했어요.</source>
        <translation>アップデート情報を取得できませんでした。</translation>
    </message>
    <message>
        <source>업데이트 정보의 서명을 확인할 수 없어요.</source>
        <translation>アップデート情報の署名を確認できません。</translation>
    </message>
    <message>
        <source>업데이트 정보를 읽을 수 없어요.</source>
        <translation>アップデート情報を読み取れません。</translation>
    </message>
</context>
<context>
    <name>UserFolders</name>
    <message>
        <source>홈</source>
        <translation>ホーム</translation>
    </message>
    <message>
        <source>다운로드</source>
        <translation>ダウンロード</translation>
    </message>
    <message>
        <source>사진</source>
        <translation>ピクチャ</translation>
    </message>
    <message>
        <source>문서</source>
        <translation>書類</translation>
    </message>
</context>
<context>
    <name>VirtualCamera</name>
    <message>
        <source>가상 카메라를 시작하지 못했어요.</source>
        <translation>仮想カメラを起動できませんでした。</translation>
    </message>
    <message>
        <source>가상 카메라에 연결하지 못했어요.</source>
        <translation>仮想カメラに接続できませんでした。</translation>
    </message>
    <message>
        <source>가상 카메라와의 연결이 끊겼어요.</source>
        <translation>仮想カメラとの接続が切れました。</translation>
    </message>
    <message>
        <source>PipeWire(데스크톱의 영상·소리 서버)에 연결하지 못해 가상 카메라를 켜지 못했어요. PipeWire가 실행 중인지 확인해 주세요.</source>
        <translation>PipeWire（デスクトップの映像・サウンドサーバー）に接続できず、仮想カメラをオンにできませんでした。PipeWireが実行中か確認してください。</translation>
    </message>
</context>
<context>
    <name>VirtualMic</name>
    <message>
        <source>가상 마이크를 만들지 못했어요.</source>
        <translation>仮想マイクを作成できませんでした。</translation>
    </message>
    <message>
        <source>PipeWire(데스크톱의 소리 서버)에 연결하지 못했어요. PipeWire가 실행 중인지 확인해 주세요.</source>
        <translation>PipeWire（デスクトップのサウンドサーバー）に接続できませんでした。PipeWireが実行中か確認してください。</translation>
    </message>
</context>
<context>
    <name>WebcamSettingsPanel</name>
    <message>
        <source>카메라</source>
        <translation>カメラ</translation>
    </message>
    <message>
        <source>전면</source>
        <translation>前面</translation>
    </message>
    <message>
        <source>후면</source>
        <translation>背面</translation>
    </message>
    <message>
        <source>화질</source>
        <translation>画質</translation>
    </message>
    <message>
        <source>표준 (720p)</source>
        <translation>標準 (720p)</translation>
    </message>
    <message>
        <source>높음 (1080p)</source>
        <translation>高 (1080p)</translation>
    </message>
    <message>
        <source>최고 (4K)</source>
        <translation>最高 (4K)</translation>
    </message>
    <message>
        <source>4K는 폰 카메라가 지원할 때만 열려요. 기기에 따라 4K는 30fps만 지원해요.</source>
        <translation>4Kはスマホのカメラが対応している場合のみ開きます。機種によっては4Kは30fpsのみ対応です。</translation>
    </message>
    <message>
        <source>부드러움</source>
        <translation>なめらかさ</translation>
    </message>
    <message>
        <source>비율</source>
        <translation>比率</translation>
    </message>
    <message>
        <source>자동 방향 맞춤</source>
        <translation>向きを自動調整</translation>
    </message>
    <message>
        <source>마이크</source>
        <translation>マイク</translation>
    </message>
    <message>
        <source>마이크 설치 중…</source>
        <translation>マイクをインストール中…</translation>
    </message>
    <message>
        <source>설치됐어요. 한 번 **로그아웃/재시동**하면 ‘Quorvanta 마이크’가 다른 앱 목록에 떠요.</source>
        <translation>インストールしました。一度**ログアウト/再起動**すると、‘Quorvanta 마이크’が他のアプリの一覧に表示されます。</translation>
    </message>
    <message>
        <source>다시 확인</source>
        <translation>再確認</translation>
    </message>
    <message>
        <source>소리 설정 열기</source>
        <translation>サウンド設定を開く</translation>
    </message>
    <message>
        <source>폰을 다른 앱의 마이크로</source>
        <translation>スマホを他のアプリのマイクに</translation>
    </message>
    <message>
        <source>켜면 ‘Quorvanta 마이크’를 설치/사용해요.</source>
        <translation>オンにすると‘Quorvanta 마이크’をインストール/使用します。</translation>
    </message>
    <message>
        <source>볼륨</source>
        <translation>音量</translation>
    </message>
    <message>
        <source>폰 마이크 소리가 작으면 올려요 (즉시 반영).</source>
        <translation>スマホのマイクの音が小さいときに上げます（すぐに反映）。</translation>
    </message>
    <message>
        <source>노이즈 캔슬링</source>
        <translation>ノイズキャンセリング</translation>
    </message>
    <message>
        <source>AI가 목소리만 남겨요 — 키보드 소리·개 짖는 소리 같은 생활 소음과 삑— 하울링을 자동으로 걸러내요.</source>
        <translation>AIが声だけを残します — キーボードの音や犬の鳴き声などの生活音とハウリングを自動で取り除きます。</translation>
    </message>
    <message>
        <source>다른 앱에 송출 (카메라·마이크)</source>
        <translation>他のアプリに送出（カメラ・マイク）</translation>
    </message>
    <message>
        <source>켜면 Zoom·Discord 등에서 ‘Quorvanta 카메라’와 ‘Quorvanta 마이크’로 보여요.</source>
        <translation>オンにするとZoom・Discordなどで‘Quorvanta 카메라’と‘Quorvanta 마이크’として表示されます。</translation>
    </message>
    <message>
        <source>폰 소리 듣기 (이 컴퓨터)</source>
        <translation>スマホの音を聞く（このコンピュータ）</translation>
    </message>
    <message>
        <source>폰 마이크 소리를 이 컴퓨터 스피커로 들어요 (미리듣기·테스트용).</source>
        <translation>スマホのマイクの音をこのコンピュータのスピーカーで聞きます（プレビュー・テスト用）。</translation>
    </message>
    <message>
        <source>⚠️ 미리듣기+송출 동시엔 하울링이 날 수 있어요 — 노이즈 캔슬링이 잡아줘요.</source>
        <translation>⚠️ プレビューと送出を同時に行うとハウリングが起きることがあります — ノイズキャンセリングが抑えます。</translation>
    </message>
    <message>
        <source>잘 안 되면 — 튜토리얼 보기</source>
        <translation>うまくいかないときは — チュートリアルを見る</translation>
    </message>
</context>
<context>
    <name>WebcamSetupOverlay</name>
    <message>
        <source>웹캠 설정 중…</source>
        <translation>ウェブカメラを設定中…</translation>
    </message>
    <message>
        <source>송출 중 — 다른 앱에서 ‘Quorvanta 카메라·마이크’ 선택</source>
        <translation>送出中 — 他のアプリで‘Quorvanta 카메라·마이크’を選択</translation>
    </message>
    <message>
        <source>송출 중 — 다른 앱에서 ‘Quorvanta 카메라’ 선택</source>
        <translation>送出中 — 他のアプリで‘Quorvanta 카메라’を選択</translation>
    </message>
    <message>
        <source>중지</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>다른 앱으로의 송출을 멈춰요</source>
        <translation>他のアプリへの送出を止めます</translation>
    </message>
    <message>
        <source>마이크도 쓰려면 한 번만 설치하면 돼요</source>
        <translation>マイクも使うには一度だけインストールすれば大丈夫です</translation>
    </message>
    <message>
        <source>마이크 켜기</source>
        <translation>マイクをオン</translation>
    </message>
    <message>
        <source>‘Quorvanta 마이크’ 설치</source>
        <translation>‘Quorvanta 마이크’をインストール</translation>
    </message>
    <message>
        <source>마이크 설치 중…</source>
        <translation>マイクをインストール中…</translation>
    </message>
    <message>
        <source>다른 앱 송출 꺼짐 · 설정에서 켤 수 있어요</source>
        <translation>他のアプリへの送出はオフ · 設定でオンにできます</translation>
    </message>
</context>
<context>
    <name>WebcamStartCard</name>
    <message>
        <source>이 폰을 다른 앱의 웹캠·마이크로</source>
        <translation>このスマホを他のアプリのウェブカメラ・マイクに</translation>
    </message>
    <message>
        <source>웹캠·마이크로 사용</source>
        <translation>ウェブカメラ・マイクとして使う</translation>
    </message>
</context>
<context>
    <name>WebcamView</name>
    <message>
        <source>웹캠 · 마이크</source>
        <translation>ウェブカメラ · マイク</translation>
    </message>
    <message>
        <source>화면이 누워 있으면 90도씩 돌려요</source>
        <translation>映像が横向きなら90度ずつ回します</translation>
    </message>
    <message>
        <source>화질·비율·카메라 설정</source>
        <translation>画質・比率・カメラ設定</translation>
    </message>
    <message>
        <source>연결된 기기가 없어요</source>
        <translation>接続された機器がありません</translation>
    </message>
    <message>
        <source>휴대폰을 연결하면 폰 카메라·마이크를 다른 앱에서 웹캠·마이크로 쓸 수 있어요.</source>
        <translation>スマホを接続すると、スマホのカメラ・マイクを他のアプリでウェブカメラ・マイクとして使えます。</translation>
    </message>
    <message>
        <source>카메라 미리보기</source>
        <translation>カメラのプレビュー</translation>
    </message>
    <message>
        <source>연결이 끊겨 다시 연결하는 중… (%1/3)</source>
        <translation>接続が切れたため再接続中… (%1/3)</translation>
    </message>
    <message>
        <source>카메라를 여는 중…</source>
        <translation>カメラを開いています…</translation>
    </message>
    <message>
        <source>카메라를 열지 못했어요</source>
        <translation>カメラを開けませんでした</translation>
    </message>
    <message>
        <source>(카메라 미러링은 Android 12 이상에서 지원돼요.)</source>
        <translation>（カメラのミラーリングはAndroid 12以降で対応しています。）</translation>
    </message>
    <message>
        <source>시작</source>
        <translation>開始</translation>
    </message>
    <message>
        <source>설정 적용 중…</source>
        <translation>設定を適用中…</translation>
    </message>
    <message>
        <source>이 폰을 다른 앱의 웹캠·마이크로</source>
        <translation>このスマホを他のアプリのウェブカメラ・マイクに</translation>
    </message>
    <message>
        <source>Zoom·Meet·Discord 같은 앱에서 폰 카메라와 마이크를 쓰려면 한 번만 설정하면 돼요.</source>
        <translation>Zoom・Meet・Discordなどのアプリでスマホのカメラとマイクを使うには、一度だけ設定すれば大丈夫です。</translation>
    </message>
    <message>
        <source>웹캠·마이크로 사용</source>
        <translation>ウェブカメラ・マイクとして使う</translation>
    </message>
    <message>
        <source>따라하기</source>
        <translation>手順を見る</translation>
    </message>
    <message>
        <source>카메라를 다시 여는 중… (%1/3)</source>
        <translation>カメラを開き直しています…（%1/3）</translation>
    </message>
</context>
<context>
    <name>WelcomeView</name>
    <message>
        <source>화면 미러링</source>
        <translation>画面ミラーリング</translation>
    </message>
    <message>
        <source>폰 화면을 컴퓨터에서 그대로</source>
        <translation>スマホの画面をそのままコンピュータで</translation>
    </message>
    <message>
        <source>메시지</source>
        <translation>メッセージ</translation>
    </message>
    <message>
        <source>문자도 컴퓨터 키보드로 빠르게</source>
        <translation>メッセージもコンピュータのキーボードですばやく</translation>
    </message>
    <message>
        <source>전화</source>
        <translation>電話</translation>
    </message>
    <message>
        <source>전화를 컴퓨터에서 받고 걸어요</source>
        <translation>コンピュータで電話を受けたりかけたり</translation>
    </message>
    <message>
        <source>알림</source>
        <translation>通知</translation>
    </message>
    <message>
        <source>폰 알림을 컴퓨터에서 바로 확인</source>
        <translation>スマホの通知をコンピュータですぐ確認</translation>
    </message>
    <message>
        <source>갤러리</source>
        <translation>ギャラリー</translation>
    </message>
    <message>
        <source>폰 사진을 컴퓨터에서 한눈에</source>
        <translation>スマホの写真をコンピュータでひと目で</translation>
    </message>
    <message>
        <source>내 폰, 컴퓨터에서 그대로</source>
        <translation>あなたのスマホを、そのままコンピュータで</translation>
    </message>
    <message>
        <source>문자·전화·알림·사진, 그리고 화면까지
폰을 꺼내지 않아도 컴퓨터에서 이어서 쓸 수 있어요.</source>
        <translation>メッセージ・電話・通知・写真、そして画面まで
スマホを取り出さずにコンピュータで続けて使えます。</translation>
    </message>
    <message>
        <source>내 폰 찾는 중…</source>
        <translation>スマホを探しています…</translation>
    </message>
    <message>
        <source>내 폰 연결하기</source>
        <translation>スマホを接続</translation>
    </message>
    <message>
        <source>케이블 없이 Wi-Fi로 연결돼요</source>
        <translation>ケーブルなしでWi-Fiで接続します</translation>
    </message>
    <message>
        <source>여러 네트워크가 켜져 있어 검색이 느릴 수 있어요. ‘연결하기’에서 IP로 직접 연결할 수 있어요.</source>
        <translation>複数のネットワークがオンのため、検索が遅くなることがあります。「接続」からIPで直接接続できます。</translation>
    </message>
    <message>
        <source>처음이세요? 개발자 옵션·무선 디버깅 켜는 법</source>
        <translation>はじめてですか？開発者向けオプションとワイヤレスデバッグをオンにする方法</translation>
    </message>
</context>
<context>
    <name>WirelessPairingController</name>
    <message>
        <source>이더넷</source>
        <translation>イーサネット</translation>
    </message>
    <message>
        <source>자동으로 끄지 못했어요. 시스템 설정 → 네트워크에서 이더넷을 잠시 꺼주세요.</source>
        <translation>自動でオフにできませんでした。システム設定 → ネットワークでイーサネットを一時的にオフにしてください。</translation>
    </message>
    <message>
        <source>이더넷을 껐어요. 다시 검색 중…</source>
        <translation>イーサネットをオフにしました。再検索しています…</translation>
    </message>
</context>
<context>
    <name>WirelessPairingView</name>
    <message>
        <source>무선 연결</source>
        <translation>ワイヤレス接続</translation>
    </message>
    <message>
        <source>USB 없이 Wi-Fi로 Android 기기를 연결합니다 (Android 11+)</source>
        <translation>USB なしで Wi-Fi 経由で Android デバイスを接続します (Android 11 以降)</translation>
    </message>
    <message>
        <source>연결 창을 닫아요</source>
        <translation>接続ウィンドウを閉じます</translation>
    </message>
    <message>
        <source>닫기</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>연결 방식</source>
        <translation>接続方法</translation>
    </message>
    <message>
        <source>QR 코드</source>
        <translation>QR コード</translation>
    </message>
    <message>
        <source>페어링 코드</source>
        <translation>ペアリングコード</translation>
    </message>
    <message>
        <source>켜는 법</source>
        <translation>オンにする方法</translation>
    </message>
    <message>
        <source>개발자 옵션 · 무선 디버깅 켜는 법을 애니메이션으로 봅니다</source>
        <translation>開発者向けオプションとワイヤレスデバッグをオンにする方法をアニメーションで見ます</translation>
    </message>
</context>
<context>
    <name>WirelessToggleScene</name>
    <message>
        <source>이 네트워크에서 무선 디버깅을 허용하시겠어요?</source>
        <translation>このネットワークでワイヤレスデバッグを許可しますか？</translation>
    </message>
    <message>
        <source>취소</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>허용</source>
        <translation>許可</translation>
    </message>
    <message>
        <source>개발자 옵션</source>
        <translation>開発者向けオプション</translation>
    </message>
    <message>
        <source>USB 디버깅</source>
        <translation>USB デバッグ</translation>
    </message>
    <message>
        <source>USB 연결 시 디버그 모드</source>
        <translation>USB 接続時はデバッグモード</translation>
    </message>
    <message>
        <source>무선 디버깅</source>
        <translation>ワイヤレス デバッグ</translation>
    </message>
    <message>
        <source>Wi-Fi로 디버그 모드</source>
        <translation>Wi-Fi でデバッグモード</translation>
    </message>
</context>
<context>
    <name>ClipboardPush</name>
    <message>
        <source>클립보드를 폰으로 보냈어요</source>
        <translation>クリップボードをスマホに送りました</translation>
    </message>
    <message>
        <source>보낼 내용이 없어요</source>
        <translation>送信する内容がありません</translation>
    </message>
    <message>
        <source>비밀번호나 인증번호는 폰으로 보내지 않아요</source>
        <translation>パスワードや認証コードはスマホに送りません</translation>
    </message>
    <message>
        <source>Wayland에서는 Quorvanta 창이 활성일 때만 클립보드를 읽을 수 있어요. 창에서 다시 보내 주세요</source>
        <translation>Wayland では Quorvanta のウィンドウがアクティブなときだけクリップボードを読み取れます。ウィンドウからもう一度送ってください</translation>
    </message>
    <message>
        <source>휴대폰이 연결되어 있지 않아요.</source>
        <translation>スマホが接続されていません。</translation>
    </message>
    <message>
        <source>클립보드를 보내지 못했어요</source>
        <translation>クリップボードを送信できませんでした</translation>
    </message>
</context>
</TS>
